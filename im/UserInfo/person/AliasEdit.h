#pragma once

#include <VyrWidgets.h>

#include <optional>

// The editor of a friend alias or a class alias. It tells what the user typed from what was merely shown, which the
// length limit may have cut.
class AliasEdit : public VyrTextLineEdit
{
    Q_OBJECT

public:
    // The hint is the placeholder at rest, the prompt the one during an edit.
    AliasEdit(const QString &hint, const QString &prompt, QWidget *parent);

    void showAlias(const QString &stored); // Leaves an edit that is under way alone.

    // Ends the edit, and answers the new alias if there is one to save. Each edit is handed out once.
    std::optional<QString> takeEdit(const QString &stored);
};

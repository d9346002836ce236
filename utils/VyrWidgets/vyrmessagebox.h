// The themed message boxes. They log what they say and delete themselves when they close.
#pragma once

#include <VyrWidgets.h>

#include <QDebug>

template<int ThemeNumber>
class ThemeMessageBox : public VyrMessageBox
{
public:
    ThemeMessageBox(QWidget *parent, const QString &title, const QString &text, StandardButtons buttons,
                    StandardButton defaultButton)
        : VyrMessageBox(parent, Theme(ThemeNumber), title, text, buttons, defaultButton)
    {
        qInfo() << title << text;
    }

    static ThemeMessageBox *create(QWidget *parent, const QString &title, const QString &text, StandardButtons buttons,
                                   StandardButton defaultButton)
    {
        auto *box = new ThemeMessageBox(parent, title, text, buttons, defaultButton);
        box->setAttribute(Qt::WA_DeleteOnClose);
        return box;
    }

    // The blocking forms answer NoButton when the box dies with its parent.
    static StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                      StandardButtons buttons, StandardButton defaultButton)
    {
        return run(Q_FUNC_INFO, create(parent, title, text, buttons, defaultButton), title, text);
    }

    static StandardButton question(QWidget *parent, const QString &title, const QString &text, StandardButtons buttons,
                                   StandardButton defaultButton)
    {
        return run(Q_FUNC_INFO, create(parent, title, text, buttons, defaultButton), title, text);
    }

    static StandardButton warning(QWidget *parent, const QString &title, const QString &text, StandardButtons buttons,
                                  StandardButton defaultButton)
    {
        return run(Q_FUNC_INFO, create(parent, title, text, buttons, defaultButton), title, text);
    }

    template<typename Functor>
    static void information(QWidget *parent, const QString &title, const QString &text, const QObject *context,
                            Functor functor)
    {
        start(Q_FUNC_INFO, create(parent, title, text, Ok, NoButton), title, text, context, std::move(functor));
    }

    template<typename Functor>
    static void warning(QWidget *parent, const QString &title, const QString &text, const QObject *context,
                        Functor functor)
    {
        start(Q_FUNC_INFO, create(parent, title, text, Ok, NoButton), title, text, context, std::move(functor));
    }

    // The blocking form for a box made with create(), which the caller may prepare before it is shown.
    static StandardButton run(ThemeMessageBox *box, const QString &title, const QString &text)
    {
        return run(Q_FUNC_INFO, box, title, text);
    }

    using VyrMessageBox::open;

    // Shows the box and returns at once. The functor takes the clicked button or nothing, and is dropped with the
    // context.
    template<typename Functor>
    void open(const QObject *context, Functor functor)
    {
        m_connection = connect(this, &VyrMessageBox::buttonClicked, context, std::move(functor));
        open();
    }

private:
    // Title and text are copies: the caller's may die under the box.
    static StandardButton run(const char *caller, ThemeMessageBox *box, QString title, QString text)
    {
        const QMessageLogger logger(__FILE__, __LINE__, caller);
        logger.info() << title << text;
        const auto answer = StandardButton(box->exec());
        logger.info() << title << text;
        return answer;
    }

    template<typename Functor>
    static void start(const char *caller, ThemeMessageBox *box, const QString &title, const QString &text,
                      const QObject *context, Functor functor)
    {
        QMessageLogger(__FILE__, __LINE__, caller).info() << title << text;
        box->open(context, std::move(functor));
    }
};

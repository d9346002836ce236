// Every widget that a host can embed.
#pragma once

#include <classcard/ClusterInfoDisplayWidget.h>
#include <classpanel/ClusterInfoWidget.h>
#include <meeting/MeetingClusterInfoDrawerWidget.h>
#include <meeting/MeetingClusterInfoInnerWidget.h>
#include <meeting/MeetingPersonInfoWidget.h>
#include <meeting/MeetingUserInfoWidget.h>
#include <opencourse/OpenCourseInfoWidget.h>
#include <person/PersonInfoWidget.h>
#include <person/SchoolPersonInfoWidget.h>
#include <person/SearchContactsWidget.h>
#include <popup/ClusterInfoDrawerWidget.h>
#include <profile/ModifyPhoneNumberWidget.h>
#include <profile/UserInfoWidget.h>
#include <profile/UserQRCodeTabWidget.h>

using WidgetFactory = QWidget *(*)(QWidget *parent);

// Builds the embeddable widgets behind one common signature, so that a test can go through them or
// draw one at random without knowing their constructors. The lambdas capture nothing, which is
// what lets them convert to the plain function pointer WidgetFactory. Each call makes a fresh
// widget under the given parent and leaves showing, sizing and filling it to the caller. The order
// matters to the tests: the data rows of the destruction test carry a position in this list, and
// the random walk draws by position, so a moved entry changes what a given seed does.
inline const std::vector<WidgetFactory> EmbeddableWidgets{
    [](QWidget *parent) -> QWidget * { return new PersonInfoWidget(parent, false); },
    [](QWidget *parent) -> QWidget * { return new SchoolPersonInfoWidget(parent); },
    [](QWidget *parent) -> QWidget * { return new SearchContactsWidget(parent); },
    [](QWidget *parent) -> QWidget * { return new UserInfoWidget(parent); },
    [](QWidget *parent) -> QWidget * { return new UserQRCodeTabWidget(0, parent); },
    [](QWidget *parent) -> QWidget * { return new ModifyPhoneNumberWidget(parent); },
    [](QWidget *parent) -> QWidget * { return ClusterInfoWidget::createInnerWidget(parent); },
    [](QWidget *parent) -> QWidget * { return ClusterInfoWidget::createDrawerWidget(parent); },
    [](QWidget *parent) -> QWidget * { return ClusterInfoDisplayWidget::createClusterInfoDislayWidget(parent); },
    [](QWidget *parent) -> QWidget * { return OpenCourseInfoWidget::createInnerCard(parent); },
    [](QWidget *parent) -> QWidget * { return MeetingClusterInfoDrawerWidget::createDrawerWidget(parent); },
    [](QWidget *parent) -> QWidget * { return new MeetingClusterInfoInnerWidget(parent); },
    [](QWidget *parent) -> QWidget * { return new MeetingPersonInfoWidget(parent); },
    [](QWidget *parent) -> QWidget * { return new MeetingUserInfoWidget(parent); },
};

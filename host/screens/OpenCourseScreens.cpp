/*
 * Renders the open course card embedded in a page and as a popup. The course is fetched before a
 * card is made, and a failed fetch returns a null picture, which renderScreens() reports because
 * it cannot be saved.
 */
#include "Screens.h"

#include <opencourse/OpenCourseInfoWidget.h>

#include <QMainWindow>

using namespace StandIn;

namespace {

bool fetch(quint64 courseId)
{
    QObject context;
    std::optional<bool> fetched;
    OpenCourseInfoWidget::requestOpenCourse(
        &context, courseId, [&](int networkError, int errorNo) { fetched = succeeded(networkError, errorNo); });
    // Empty means no answer yet, so a timeout and an answered failure both come out as false.
    return waitUntil([&] { return fetched.has_value(); }) && *fetched;
}

QPixmap embeddedCard()
{
    if (!fetch(Sample::OpenCourse.id()))
        return {};
    QWidget page;
    OpenCourseInfoWidget *card = OpenCourseInfoWidget::createInnerCard(&page);
    card->setTarget(Sample::OpenCourse.id());
    card->resize(card->width(), 600);
    return capture(&page);
}

QPixmap popupCard()
{
    if (!fetch(Sample::OpenCourse.id()))
        return {};
    QMainWindow window;
    OpenCourseInfoWidget::popup(Sample::OpenCourse.id(), {40, 40}, nullptr);
    // Looked up among the window's children; if none is found, the null picture fails the screen.
    const auto *card = window.findChild<OpenCourseInfoWidget *>();
    return card ? capture(card->window()) : QPixmap();
}

} // namespace

Screens openCourseScreens()
{
    return {
        {"open-course-outsider", Sample::Outsider, embeddedCard},
        {"open-course-member", Sample::Auditor, embeddedCard},
        {"open-course-popup", Sample::Outsider, popupCard},
    };
}

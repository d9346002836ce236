/*
 * Turns the pair of codes left by a web request into a sentence for the user. Each public
 * converter supplies a phrase for what was attempted and hands both codes to one of two private
 * helpers. One helper always words a failure, while the other first tests for success and may
 * return a notice instead. Failure wording comes from a single place, where a network error takes
 * precedence over the service's own code. The functions keep no state, so they can be called in
 * any order.
 */
#include <WebProxyEngine.h>

#include "world/World.h"

using namespace StandIn;

namespace {

// Called through failure(), which puts the attempted action in front of this sentence.
QString reason(int networkError, int errorNo)
{
    // Tested first because without a working connection errorNo says nothing useful. With
    // networkError 7 and errorNo NotFound, the user reads the network advice with "(7)", not "It
    // no longer exists."
    if (networkError != 0)
        return QStringLiteral("Check your network connection and try again (%1).").arg(networkError);
    switch (errorNo) {
    case NotAllowed:
        return QStringLiteral("You are not allowed to do this.");
    case BadTelephone:
        return QStringLiteral("That is not a phone number.");
    case NotFound:
        return QStringLiteral("It no longer exists.");
    case WrongPassword:
        return QStringLiteral("The current password is wrong.");
    case PictureTooLarge:
        return QStringLiteral("The picture is too large.");
    default:
        // Codes without their own case keep their number in the text. Zero lands here too, so
        // failure() with both codes 0 still reports an error; callers that may hold a success go
        // through partialResult().
        return QStringLiteral("The service answered with error %1.").arg(errorNo);
    }
}

// The action must complete "Could not ...", so it is a lower-case verb phrase with no full stop.
// For "quit the class", 0 and NotFound the result is "Could not quit the class. It no longer
// exists."
QString failure(const char *action, int networkError, int errorNo)
{
    // Both arguments go into one arg() call, so a percent sign in the reason is not taken for a
    // placeholder.
    return QStringLiteral("Could not %1. %2").arg(QLatin1String(action), reason(networkError, errorNo));
}

// A request for several people can succeed and still have something to say.
QString partialResult(const char *action, int networkError, int errorNo, const QString &details)
{
    // The details come from the caller and are escaped so that they show literally where the text
    // is rendered as HTML. The failure text is built from fixed words and numbers and is returned
    // as it is.
    return Result{networkError, errorNo}.ok() ? details.toHtmlEscaped() : failure(action, networkError, errorNo);
}

} // namespace

QString WebProxyError::convertSendVoiceProvError(int networkError, int errorNo)
{
    // Here the success notice is a fixed sentence, so this converter returns text even when the
    // call went through.
    return partialResult("call you", networkError, errorNo, QStringLiteral("We are calling you with the code."));
}

QString WebProxyError::convertGeneralError(int networkError, int errorNo)
{
    return failure("complete the request", networkError, errorNo);
}

QString WebProxyError::convertSetUserInfoError(int networkError, int errorNo)
{
    return failure("save your profile", networkError, errorNo);
}

QString WebProxyError::convertSetUserAvatarError(int networkError, int errorNo)
{
    return failure("change your photo", networkError, errorNo);
}

QString WebProxyError::convertChangePasswordError(int networkError, int errorNo)
{
    return failure("change your password", networkError, errorNo);
}

QString WebProxyError::convertModifyTelephoneError(int networkError, int errorNo)
{
    return failure("change your phone number", networkError, errorNo);
}

QString WebProxyError::convertSendProvError(int networkError, int errorNo)
{
    return failure("send the code", networkError, errorNo);
}

QString WebProxyError::convertGetSchoolAuthInfoError(int networkError, int errorNo)
{
    return failure("load the school", networkError, errorNo);
}

QString WebProxyError::convertEditCourseError(int networkError, int errorNo)
{
    return failure("change the class", networkError, errorNo);
}

QString WebProxyError::convertEndCourseError(int networkError, int errorNo)
{
    return failure("dissolve the class", networkError, errorNo);
}

QString WebProxyError::convertSetClusterAvatarError(int networkError, int errorNo)
{
    return failure("change the group's photo", networkError, errorNo);
}

QString WebProxyError::convertEditClusterMemberNicknamesError(int networkError, int errorNo)
{
    return failure("save the class alias", networkError, errorNo);
}

QString WebProxyError::convertDelCourseTeacherError(int networkError, int errorNo)
{
    return failure("remove the teacher", networkError, errorNo);
}

QString WebProxyError::convertStudentBecomeTeacherError(int networkError, int errorNo)
{
    return failure("make the student a teacher", networkError, errorNo);
}

QString WebProxyError::convertTeacherBecomeStudentError(int networkError, int errorNo)
{
    return failure("make the teacher a student", networkError, errorNo);
}

QString WebProxyError::convertGetQuitClusterStatusError(int networkError, int errorNo)
{
    return failure("check whether you may quit", networkError, errorNo);
}

QString WebProxyError::convertQuitClusterError(int networkError, int errorNo)
{
    return failure("quit the class", networkError, errorNo);
}

// On success the result is the escaped details, which are empty if the caller passed none; on
// failure the details are dropped.
QString WebProxyError::convertAddCourseStudentError(int networkError, int errorNo, const QString &details)
{
    return partialResult("join the class", networkError, errorNo, details);
}

QString WebProxyError::convertDelCourseStudentError(int networkError, int errorNo, const QString &details)
{
    return partialResult("remove the student", networkError, errorNo, details);
}

QString WebProxyError::convertDelCourseAuditError(int networkError, int errorNo, const QString &details)
{
    return partialResult("remove the auditor", networkError, errorNo, details);
}

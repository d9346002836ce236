// The constants and the few one-line look-ups that the whole module shares.
#pragma once

#include "userinfo_export.h"

#include <VyrContactsEngine.h>
#include <VyrCoreEngine.h>

#include <QMargins>

#include <algorithm>

enum WidgetDisplayType {
    FloatDisplay = 0, // A frameless, translucent, movable card that deletes itself on close.
    InsetDisplay = 1, // A page embedded in the host.
};

enum PosMode { PosNearPoint = 0, PosLeftOfPoint = 1 };

enum RoleInClusterType { RoleOther = 0, RoleLearner = 1, RoleTeacher = 2, RoleCharger = 3 };

constexpr QMargins ShadowMargins(20, 20, 20, 20);
constexpr int NoticeMsecs = 3000;
constexpr int MaxAliasLength = 24;
constexpr int MaxClusterNameLength = 40;
constexpr int MaxBriefLength = 400;
constexpr int DissolvedByOwner = 255;
constexpr uchar GenderNotSet = 255;
constexpr QLatin1String BirthdayNotSet("0000-01-01", 10);

// How every web request ends.
struct RequestResult
{
    int networkError = 0;
    int errorNo = -1;
    QString errorString = {};

    bool ok() const { return networkError == 0 && errorNo == 1; }
};

inline bool succeeded(int networkError, int errorNo)
{
    return RequestResult{networkError, errorNo}.ok();
}

inline VyrEngine::ContactsEngine *contactsEngine()
{
    return VyrEngine::ContactsEngine::instance();
}

inline VyrEngine::CoreEngine *coreEngine()
{
    return VyrEngine::CoreEngine::instance();
}

inline quint64 ownUid()
{
    return coreEngine()->getUID();
}

// The group's record, or null when there is none that the signed-in user may rely on.
inline VyrEngine::ClusterInfoPtr validClusterInfo(const VyrEngine::ClusterID &id)
{
    auto info = contactsEngine()->getClusterInfo(id, 0);
    return info && info->isValid(ownUid()) ? info : nullptr;
}

template<typename T>
bool contains(const std::vector<T> &values, const T &value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

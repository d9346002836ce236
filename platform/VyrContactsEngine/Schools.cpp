/*
 * Looks up schools, their settings and their staff in the shared world state. Settings are loaded
 * on demand: the first call returns null and starts a request, and getSchoolSettingFinished tells
 * the caller to ask again. Staff lookups answer at once, and SchoolChartManager builds its
 * employee record on the one from OrgChartManager.
 */
#include <VyrContactsEngine.h>

#include "world/World.h"

using StandIn::School;
using StandIn::world;

namespace Org {

SchoolSettingManager *SchoolSettingManager::getInstance()
{
    static SchoolSettingManager manager;
    return &manager;
}

std::shared_ptr<SchoolSettingInfo> SchoolSettingManager::getShoolSettingInfo(quint64 schoolId)
{
    const auto school = world().schools.find(schoolId);
    // An unknown school and a running request both give null; neither starts another request.
    if (school == world().schools.end() || school->settingsState == School::Loading)
        return nullptr;
    if (school->settingsState == School::Loaded)
        return std::make_shared<SchoolSettingInfo>(school->settings);

    // Set before the request goes out, so that calls made in the meantime do not send a second
    // one.
    school->settingsState = School::Loading;
    world().take("getShoolSettingInfo", {schoolId}, [this, schoolId](const StandIn::Result &result) {
        // A failure goes back to NotLoaded, which lets the next call try again. The signal is
        // emitted either way, with the error values.
        world().schools[schoolId].settingsState = result.ok() ? School::Loaded : School::NotLoaded;
        emit getSchoolSettingFinished(schoolId, result.networkError, result.errorNo, result.text);
    });
    return nullptr;
}

} // namespace Org

OrgChartManager *OrgChartManager::instance()
{
    static OrgChartManager manager;
    return &manager;
}

std::vector<std::shared_ptr<Org::SchoolInfo>> OrgChartManager::findOwnerSchoolInfo(quint64 uid) const
{
    std::vector<std::shared_ptr<Org::SchoolInfo>> found;
    for (auto school = world().schools.cbegin(); school != world().schools.cend(); ++school) {
        if (school->staff.contains(uid))
            found.push_back(std::make_shared<Org::SchoolInfo>(Org::SchoolInfo{school.key(), school->name}));
    }
    return found;
}

std::shared_ptr<Org::EmployeeInfo> OrgChartManager::findEmployeeInfo(quint64 schoolId, quint64 uid) const
{
    const Org::EmployeeInfo employee = world().schools.value(schoolId).staff.value(uid);
    // value() yields an empty record for an unknown school or uid, so an empty nickname is the
    // sign that nobody was found.
    return employee.nickname.isEmpty() ? nullptr : std::make_shared<Org::EmployeeInfo>(employee);
}

SchoolChartManager *SchoolChartManager::instance()
{
    static SchoolChartManager manager;
    return &manager;
}

std::shared_ptr<SchoolChart::EmployeeInfo> SchoolChartManager::findEmployeeInfo(quint64 uid, quint64 schoolId) const
{
    // The two lookups take school and uid in opposite order. Both are quint64, so the compiler
    // would not notice a swap.
    const auto employee = OrgChartManager::instance()->findEmployeeInfo(schoolId, uid);
    return employee ? std::make_shared<SchoolChart::EmployeeInfo>(SchoolChart::EmployeeInfo{uid, employee->nickname})
                    : nullptr;
}

bool SchoolChartManager::isSchoolTeacher(quint64 uid, quint64 schoolId) const
{
    // Tests the staff entry itself, so unlike findEmployeeInfo() it does not depend on a nickname.
    return world().schools.value(schoolId).staff.contains(uid);
}

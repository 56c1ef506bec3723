/*
 * Counts one mission's progress towards its target and writes the numbers into its texts. The
 * target goes into both mission lines once, at construction; the to-go line is built anew on each
 * request because the remaining amount changes. Reaching the target accomplishes the mission, and
 * later events are ignored until it is reopened.
 */
#include "game/missions/MissionBase.h"

#include "game/core/UtilityController.h"

namespace {
const char* const kNumberMark = "-x-";
} // namespace

MissionBase::MissionBase(MissionDef::MISSION_TYPE type, int medals, const std::string& title,
                         const std::string& text1, const std::string& text2, const std::string& shortText, int target,
                         MISSION_TOGO_TYPE::type toGo, bool perRun, MISSION_GFX_TYPE::TYPE icon)
    : type(type), medals(medals), text1(text1), text2(text2), shortText(shortText), title(title), target(target),
      toGo(toGo), perRun(perRun), icon(icon) {
    doTheFixFax();
}

void MissionBase::doTheFixFax() {
    text1 = withNumber(text1, target);
    text2 = withNumber(text2, target);
}

std::string MissionBase::withNumber(const std::string& text, int number) const {
    UtilityController* util = UtilityController::I();
    return util->replace(text, kNumberMark, util->intToString(number, true));
}

void MissionBase::ntf_gotXMore(int n) {
    if (isAccomplished()) return;
    // Added as long long so that the sum cannot overflow before the clamp. With target 100 and
    // progress 95, a gain of 10 gives 105, which is cut to 100 and leaves 0 to go.
    progress = clampToInt(static_cast<long long>(progress) + n);
    if (progress >= target) {
        progress = target;
        state = ACCOMPLISHED;
    }
}

std::string MissionBase::getXToGoString() const {
    // Indexed by the to-go type; the range test below keeps the null first entry from being used.
    static const char* const keys[] = {nullptr, "TXT__MISSION_ENDING__TOGO_SWIM", "TXT__MISSION_ENDING__TOGO_JUMP",
                                       "TXT__MISSION_ENDING__TOGO_DIVE", "TXT__MISSION_ENDING__TOGO_COLLECT"};
    if (toGo <= MISSION_TOGO_TYPE::NONE || toGo > MISSION_TOGO_TYPE::COLLECT) {
        UtilityController::I()->writeWarning("MissionBase::", "getXToGoString", "type not found.. please invstigate");
        return "";
    }
    return withNumber(services.getLocalizedString(keys[toGo]), getXToGo());
}

void MissionBase::reset() {
    if (perRun) progress = 0;
}

/*
 * Works out lives from timestamps instead of a running clock. remainTime is only right together
 * with lastUpdatedDate, so an update changes both. Reaching the maximum resets the wait, and
 * UseLife restarts it when a full record loses its first life.
 */
#include "levelflow/life/LifeInfo.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/state/DefineValues.h"
#include "data/time/Now.h"

namespace solvanta {

using DefineValues::LIFE_GENERATION_TIME;
using DefineValues::MAX_LIFE;

void LifeInfo::UpdateLifeInfo() {
    const int64_t now = UnixNow();
    if (lastUpdatedDate < 0) lastUpdatedDate = now;
    if (unlimitedLifeEndDate < now) unlimitedLifeEndDate = Unset;

    // A clock that was set back takes no life away; it only puts off the next one.
    const int64_t elapsed = now - lastUpdatedDate;
    // Whole intervals become lives here, and the remainder comes off the current wait. If a life
    // took 100 seconds, 250 elapsed with 30 to wait would give 2 lives and a wait of -20, which
    // turns into a third life and a wait of 80.
    int earned = static_cast<int>(std::clamp<int64_t>(elapsed / LIFE_GENERATION_TIME, 0, MAX_LIFE));
    remainTime -= static_cast<int>(elapsed % LIFE_GENERATION_TIME);
    if (remainTime <= 0) {
        ++earned;
        remainTime += LIFE_GENERATION_TIME;
    }
    // Must precede the new date below, because filling up sets lastUpdatedDate to Unset.
    AddLife(earned);

    lastUpdatedDate = now;
    onUpdateLifeCount();
}

void LifeInfo::UpdateLastDate() {
    lastUpdatedDate = UnixNow();
}

void LifeInfo::SetAsMaxLife() {
    lastUpdatedDate = Unset;
    life_count = MAX_LIFE;
    remainTime = LIFE_GENERATION_TIME;
}

bool LifeInfo::IsFull() const {
    return life_count >= MAX_LIFE;
}

bool LifeInfo::UseLife() {
    if (GetUnlimitedTimeLeft() > 0) return true;
    if (life_count <= 0) return false;
    if (IsFull()) UpdateLifeInfo();  // The wait for the next life starts now.
    --life_count;
    return true;
}

void LifeInfo::AddLife(int count) {
    life_count += count;
    // Also runs for a count of 0, which keeps the wait of a full record at one whole interval.
    if (IsFull()) SetAsMaxLife();
}

void LifeInfo::AddUnlimitedLife(int seconds) {
    // Adds to time still running: 100 seconds left plus 600 gives 700. Once it has expired, the
    // new time starts from now.
    unlimitedLifeEndDate = std::max(unlimitedLifeEndDate, UnixNow()) + seconds;
}

void LifeInfo::UpdateUnlimitedLifeFromServer() {
    unlimitedLifeEndDate = UnixNow() + DataManager::MyInfo().GetUnlimitedLifeFromServer();
}

int64_t LifeInfo::GetUnlimitedTimeLeft() const {
    return unlimitedLifeEndDate - UnixNow();
}

int LifeInfo::GetSecondsSInceLastSaved() const {
    return static_cast<int>(remainTime + lastUpdatedDate - UnixNow());
}

int LifeInfo::GetRemainTimeToFull() const {
    // The next life takes remainTime and each further one a whole interval, so two missing lives
    // take remainTime plus one interval.
    return IsFull() ? 0 : remainTime + (MAX_LIFE - 1 - life_count) * LIFE_GENERATION_TIME;
}

}  // namespace solvanta

/*
 * Sets up the base timer and reads the manager container once, so later changes don't reach it.
 */
#include "sdk/utils/timers/TimerTrans.h"

#include "sdk/core/BaseObject.h"

namespace sdk::utils::timers {

TimerTrans::TimerTrans(double delay, unsigned repeatCount, platform::Value data)
    : platform::Timer(delay, repeatCount),
      mgrContainer_(core::BaseObject::mgrContainer()),
      timerData_(std::move(data)) {}

}  // namespace sdk::utils::timers

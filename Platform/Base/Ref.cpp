/*
 * Creates and frees the shared record behind tracked objects and their references.
 */
#include "Platform/Base/Ref.h"

#include <stdexcept>

namespace GravenfoldGames::Detail {

Lifeline Lifeline::Begin() {
    Lifeline first;
    // The new record already counts one holder, this lifeline.
    first.record = new Record;
    return first;
}

void Lifeline::Release() noexcept {
    if (--record->holders == 0) delete record;
}

void ThrowNotLive() {
    throw std::logic_error("used a reference that is empty or whose target has been destroyed");
}

}  // namespace GravenfoldGames::Detail

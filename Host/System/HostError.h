#pragma once

#include <stdexcept>

namespace GravenfoldGames::Host {

/// Something that the host cannot do without is missing. The text is one line for the user, and names it.
class HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace GravenfoldGames::Host

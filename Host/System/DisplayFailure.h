#pragma once

namespace GravenfoldGames::Host {

/// The status with which the process ends when its display fails it beyond recovery, as after any other error.
constexpr int DisplayFailureStatus = 2;

/// From now on, an X display that refuses a request or drops its connection ends the process with one line on the
/// user's standard error and `DisplayFailureStatus`. The X library's own handlers would write many lines, perhaps while
/// standard error is shut, and end with status 1. Such a failure comes from within a library call, where nothing can
/// be unwound, so it cannot be an exception. Where the X library is not installed, this does nothing.
void EndInOneLineWhenTheDisplayFails();

}  // namespace GravenfoldGames::Host

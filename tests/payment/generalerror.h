#pragma once

// The payment's message for a write another workstation's payment overtook.
namespace tillora::test {
inline constexpr const char* kGeneral =
    "An Error has occured, most likely two people tried to process a bill at the same time, "
    "please wait a few seconds and try again, Thank You";
}  // namespace tillora::test

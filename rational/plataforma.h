#pragma once

#include <cstdint>

// What the program asks of the system it runs on, beyond standard C++.

// The memory this process may have: the smaller of the physical memory and
// the limit of the control group it runs in, where one is set; 0 when the
// system does not say.
std::uint64_t memoriaDelProceso();

#pragma once

#include <cstdlib>

// Stops the run when a property a fuzz target checks does not hold: libFuzzer
// then keeps the input that broke it.
inline void require(bool property)
{
    if (!property)
        std::abort();
}

// Not part of any build that passes: a file of the forms layer that includes a
// header of the open state, above it. The layers test expects its compile to fail
// on that include, and only on that one.
#include "forms/statefile.h"
#include "openstate/openstate.h"

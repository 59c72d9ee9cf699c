#include "platform/fonts.h"

namespace tessavue {

// Liberation Serif has Times New Roman's metrics; Liberation Sans is the sans serif
// every desktop here has in place of MS Sans Serif.
const char* sansSerifFamily()
{
    return "Liberation Sans";
}

const char* serifFamily()
{
    return "Liberation Serif";
}

}  // namespace tessavue

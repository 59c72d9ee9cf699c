/*
 * Names the Windows families behind the program's sans serif and serif faces.
 */
#include "platform/fonts.h"

namespace tessavue {

const char* sansSerifFamily()
{
    return "MS Sans Serif";
}

const char* serifFamily()
{
    return "Times New Roman";
}

}  // namespace tessavue

// The font families behind the program's two faces, a sans serif and a serif, as
// this platform names them. Asking for an installed family by its own name spares
// the toolkit the fallback lists it builds for a name it has to substitute.
#pragma once

namespace tessavue {

const char* sansSerifFamily();
const char* serifFamily();

}  // namespace tessavue

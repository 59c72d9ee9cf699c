// What assistive technology hears for the program as a whole and for its agreement
// screen.
#pragma once

namespace tessavue {

// Names the application "Tessavue Projections" on the accessibility bus (Qt reports
// the application name, which here names the per-user data folder and so stays the
// executable's) and announces the agreement screen as a dialog. Call once, after the
// application object exists.
void installAccessibleNames();

}  // namespace tessavue

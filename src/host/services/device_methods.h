#pragma once

namespace host {

class Bridge;
class Desktop;

// The calls that need no state of their own.

// Start-up, quitting, the clipboard and links.
void DefineDeviceMethods(Bridge& bridge, Desktop& desktop);

// Analytics, notifications and the progress indicator, which go to the log and nowhere else.
void DefineLoggedMethods(Bridge& bridge);

} // namespace host

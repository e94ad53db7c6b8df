#pragma once
// The one place that reads OpenAL's error state. Failures of the sound output are not shown
// to the user (the statement goes on silently); each is logged to stderr for whoever listens.

namespace tavena {

// True when the OpenAL calls since the last check succeeded; `what` names them in the log.
bool alSucceeded(const char* what);

} // namespace tavena

#pragma once
// Ending the process at once, the way every end during a run and every fatal start-up error
// leaves.

namespace tavena {

// Flushes only the program's own standard streams and ends with status. Streams that libraries
// opened are not ours to wait for: libspeechd keeps its socket stream locked in a reader
// thread that may never let go, and flushing every stream would hang the end on it.
[[noreturn]] void endProcessNow(int status);

} // namespace tavena

#pragma once

/// How many exceptions the running test means the engine to catch. Any other number fails the test.
inline int expectedExceptions = 0;

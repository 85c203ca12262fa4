/*
 * Throws a logic_error that names the function in which the empty reference was used.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <string>

namespace engine {

void ThrowNullRef(const char* user) {
    throw std::logic_error(std::string("A reference to nothing was used in ") + user);
}

} // namespace engine

/*
 * Streams a RowText through its view, so embedded NULs are written too.
 */
#include "areas/RowText.h"

#include <ostream>

namespace quarvel {

std::ostream& operator<<(std::ostream& out, const RowText& text)
{
    return out << text.view();
}

} // namespace quarvel

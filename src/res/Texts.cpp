#include "res/Texts.h"

namespace quarvel::texts {

std::string areasNotSaved(std::string_view reason)
{
    return std::string(reason) + ".\n\nThe areas were not saved; QUARVEL.PRO has not been changed.";
}

std::string recordBeyondEnd(std::uint64_t recordIndex, std::uint64_t recordCount)
{
    return "QUARVEL.PRO holds " + std::to_string(recordCount) + (recordCount == 1 ? " area" : " areas") +
           " now, and this row stands for area " + std::to_string(recordIndex + 1) +
           ": another program has shortened the file since it was loaded. Nothing has been read or written.\n\n"
           "Choose Reload to load the areas again.";
}

} // namespace quarvel::texts

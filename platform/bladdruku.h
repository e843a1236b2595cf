#pragma once
// The printing module's one kind of failure.

#include <QString>

#include <stdexcept>
#include <string>

namespace platforma {

// A printing failure; what() is the Polish text for the user, UTF-8.
class TBladDruku : public std::runtime_error {
public:
    explicit TBladDruku(const std::string& tekst)
        : std::runtime_error(tekst)
    {
    }
};

// Ends the printing step in progress with `tekst` for the user.
[[noreturn]] inline void PrzerwijDruk(const QString& tekst)
{
    throw TBladDruku(tekst.toStdString());
}

}   // namespace platforma

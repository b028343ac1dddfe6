#pragma once
#include <cstdint>
#include <string_view>

namespace kredana {

class TPolaczenie;

struct TWynikFaktur {
    std::int64_t Firmy = 0;
    std::int64_t Faktury = 0;
    std::int64_t Pozycje = 0;
};

// The buyer register and the VAT-margin invoices of a generated branch,
// written inside the caller's transaction after the events: iloscFirm firms
// (their name key and documents as the firm editor checks them), and for a
// share of the sales not taken back an invoice of one or more lines of the
// same month, numbered monthly from 1 without gaps in issue-day order, with
// its copies of the buyer and the seller; the sales are linked to their
// lines and the contracts of the linked sales recomputed. Draws from a stream
// of its own. Throws on database errors.
TWynikFaktur GenerujFaktury(TPolaczenie& polaczenie, int iloscFirm, std::uint64_t ziarno,
                            std::string_view wystawil);

} // namespace kredana

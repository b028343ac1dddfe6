/*
 * Fixed word lists from which the generators draw names, addresses, notes and items. Entries are
 * picked through TLosowanie::Wybierz, whose range comes from the array's size, so every entry in a
 * list is equally likely. Each declared count must match its initializers: std::array
 * value-initializes any missing tail entries, and Wybierz would then pick those too. Reordering or
 * adding entries changes what a given seed produces.
 */
#pragma once
#include <array>
#include <string_view>

// Word lists the generator draws names, addresses and items from.
namespace kredana::slowniki {

// Surnames in their male form; the female form is made by the generator.
inline constexpr std::array<std::string_view, 60> kNazwiska = {
    "Nowak",       "Kowalski",  "Wiśniewski",  "Wójcik",     "Kowalczyk", "Kamiński",   "Lewandowski",
    "Zieliński",   "Szymański", "Woźniak",     "Dąbrowski",  "Kozłowski", "Jankowski",  "Mazur",
    "Kwiatkowski", "Krawczyk",  "Kaczmarek",   "Piotrowski", "Grabowski", "Zając",      "Pawłowski",
    "Michalski",   "Król",      "Wieczorek",   "Jabłoński",  "Wróbel",    "Majewski",   "Olszewski",
    "Stępień",     "Jaworski",  "Malinowski",  "Adamczyk",   "Dudek",     "Nowicki",    "Pawlak",
    "Górski",      "Witkowski", "Walczak",     "Sikora",     "Baran",     "Rutkowski",  "Michalak",
    "Szewczyk",    "Ostrowski", "Tomaszewski", "Pietrzak",   "Zalewski",  "Wróblewski", "Jasiński",
    "Marciniak",   "Bąk",       "Sadowski",    "Zawadzki",   "Duda",      "Włodarczyk", "Chmielewski",
    "Borkowski",   "Czarnecki", "Sokołowski",  "Śliwiński"};

// NowaFirma uses these both for persons' names and for the second line of a firm's long name.
inline constexpr std::array<std::string_view, 30> kImionaMeskie = {
    "Jan",      "Piotr",   "Krzysztof", "Andrzej", "Tomasz",   "Paweł",     "Michał",  "Marcin",
    "Grzegorz", "Józef",   "Łukasz",    "Adam",    "Zbigniew", "Jerzy",     "Tadeusz", "Mateusz",
    "Dariusz",  "Mariusz", "Wojciech",  "Ryszard", "Jakub",    "Henryk",    "Robert",  "Kazimierz",
    "Jacek",    "Maciej",  "Stanisław", "Rafał",   "Sławomir", "Bartłomiej"};

// Women's first names, each drawn with probability 1/30.
inline constexpr std::array<std::string_view, 30> kImionaZenskie = {
    "Anna",     "Maria",     "Katarzyna", "Małgorzata", "Agnieszka",  "Barbara", "Ewa",     "Krystyna",
    "Elżbieta", "Magdalena", "Joanna",    "Zofia",      "Aleksandra", "Monika",  "Teresa",  "Danuta",
    "Natalia",  "Karolina",  "Marta",     "Beata",      "Dorota",     "Halina",  "Jadwiga", "Janina",
    "Grażyna",  "Iwona",     "Bożena",    "Urszula",    "Renata",     "Żaneta"};

// NowaFirma writes these as "ul. " plus the name plus a house number 1..120.
inline constexpr std::array<std::string_view, 30> kUlice = {
    "Mickiewicza", "Słowackiego", "Kościuszki",  "Piłsudskiego",    "Sienkiewicza", "Żeromskiego",
    "Reymonta",    "Kopernika",   "Chopina",     "Jana Pawła II",   "Polna",        "Leśna",
    "Słoneczna",   "Krótka",      "Szkolna",     "Ogrodowa",        "Lipowa",       "Brzozowa",
    "Łąkowa",      "Kwiatowa",    "Źródlana",    "Zielona",         "Spokojna",     "Ślężna",
    "Różana",      "Wrzosowa",    "Grunwaldzka", "Żwirki i Wigury", "3 Maja",       "Piotrkowska"};

// Cities with the first two digits of their postcodes; the branch stands in the first.
struct TMiasto {
    // Used verbatim after the postcode.
    std::string_view Nazwa;
    // Only the first two postcode digits are stored; GeneratorFaktur zero-pads them, so 0 becomes
    // "00".
    int Kod;
};
// Codes repeat (95 appears five times), so a uniform draw gives a 95 postcode in 5 of 20 cases and
// Warszawa's "00" in 1 of 20.
inline constexpr std::array<TMiasto, 20> kMiasta = {{{"Łódź", 90},
                                                     {"Zgierz", 95},
                                                     {"Pabianice", 95},
                                                     {"Aleksandrów Łódzki", 95},
                                                     {"Konstantynów Łódzki", 95},
                                                     {"Piotrków Trybunalski", 97},
                                                     {"Tomaszów Mazowiecki", 97},
                                                     {"Skierniewice", 96},
                                                     {"Kraków", 30},
                                                     {"Wrocław", 50},
                                                     {"Poznań", 60},
                                                     {"Gdańsk", 80},
                                                     {"Warszawa", 0},
                                                     {"Częstochowa", 42},
                                                     {"Radom", 26},
                                                     {"Kielce", 25},
                                                     {"Sieradz", 98},
                                                     {"Bełchatów", 97},
                                                     {"Łowicz", 99},
                                                     {"Głowno", 95}}};

// Six notes about clients, each drawn with probability 1/6.
inline constexpr std::array<std::string_view, 6> kKomentarze = {"Klient nie odbiera telefonu.",
                                                                "Stały klient, rabat za terminowość.",
                                                                "Sprawdzać dokument tożsamości.",
                                                                "Prosi o kontakt przed terminem.",
                                                                "Uwaga: przedmioty niewiadomego pochodzenia.",
                                                                "Reklamował wycenę."};

// What a cashier notes on a contract.
inline constexpr std::array<std::string_view, 8> kKomentarzeUmow = {
    "Klient dopłaci przy odbiorze.",
    "Przedmiot z certyfikatem.",
    "Zadzwonić tydzień przed terminem.",
    "Rysa na obudowie, zgłoszona przez klienta.",
    "Brak ładowarki i pudełka.",
    "Odbierze upoważniona córka.",
    "Wycena do sprawdzenia przez rzeczoznawcę.",
    "Klient prosi o przedłużenie telefonicznie."};

// The other documents a client may show instead of an identity card.
inline constexpr std::array<std::string_view, 3> kInneDokumenty = {"Paszport", "Karta pobytu", "Prawo jazdy"};

// Items by kind, in the order of the stored item kinds (gold first).
inline constexpr std::array<std::string_view, 8> kPrzedmiotyZlote = {
    "Pierścionek złoty", "Obrączka złota", "Łańcuszek złoty", "Bransoletka złota",
    "Kolczyki złote",    "Sygnet złoty",   "Wisiorek złoty",  "Złom złoty"};
// Silver items, the second kind in the stored order.
inline constexpr std::array<std::string_view, 4> kPrzedmiotySrebrne = {
    "Łańcuszek srebrny", "Sztućce srebrne", "Bransoletka srebrna", "Moneta srebrna"};
// Other metals, the third kind.
inline constexpr std::array<std::string_view, 2> kPrzedmiotyInnyMetal = {"Zegarek stalowy",
                                                                         "Sztabka platynowa"};
// The inch marks are escaped quotes inside the literals.
inline constexpr std::array<std::string_view, 4> kTelefony = {
    "Telefon komórkowy 6,1\"", "Telefon komórkowy 6,7\"", "Smartfon z etui", "Tablet 10\""};
// Laptops, one third each.
inline constexpr std::array<std::string_view, 3> kLaptopy = {
    "Laptop 15,6\" 8 GB RAM", "Laptop 14\" 16 GB RAM", "Laptop 17,3\" z torbą"};
// Consumer electronics, one quarter each.
inline constexpr std::array<std::string_view, 4> kRTV = {"Telewizor LED 43\"", "Telewizor LED 55\"",
                                                         "Konsola do gier z padem", "Aparat fotograficzny"};
// Household appliances, one quarter each.
inline constexpr std::array<std::string_view, 4> kAGD = {"Ekspres do kawy", "Odkurzacz bezworkowy",
                                                         "Robot kuchenny", "Mikrofalówka"};
// Tools, one quarter each.
inline constexpr std::array<std::string_view, 4> kNarzedzia = {
    "Wiertarka udarowa", "Szlifierka kątowa", "Pilarka łańcuchowa", "Zestaw kluczy w walizce"};
// Items that fit no other kind.
inline constexpr std::array<std::string_view, 4> kInne = {"Rower górski", "Hulajnoga elektryczna",
                                                          "Gitara akustyczna", "Perfumy w zestawie"};
// Condition notes, one quarter each.
inline constexpr std::array<std::string_view, 4> kStany = {"stan dobry", "ślady użytkowania",
                                                           "stan bardzo dobry", "rysy na obudowie"};
// 585 is listed twice, so Wybierz returns it with chance 2/4, and 333 and 750 with 1/4 each.
inline constexpr std::array<int, 4> kProbyZlota = {333, 585, 585, 750};

} // namespace kredana::slowniki

/*
 * Holds the fixed legal wording of the contract documents as compile-time string_view rows,
 * grouped per clause in std::array. There are five sets: buy-back, sale and usage, storage,
 * extended storage and an unframed storage text. Clauses that carry values are absent here or
 * split, and constants marked as following a composed row continue a clause whose first rows are
 * built elsewhere. Rows used in several places are single constants, such as kUstawaODanych and
 * kPochodzenieFirma. Each array's size is written out: an extra row fails to compile, while a
 * missing row leaves an empty string_view in the last slot.
 */
#pragma once
#include <array>
#include <string_view>

// The fixed legal wording of the contract documents, row by row. A framed row
// is the text between the frame's bars (at most 104 characters; the composer
// pads it); an unframed row is printed as it stands. Rows that carry values
// are composed in WydrukUmowyTresc.cpp between these.
namespace kredana::klauzule {

using W = std::string_view;

// The third row of every consent to the processing of personal data.
inline constexpr W kUstawaODanych =
    "     \"o ochronie danych osobowych\" (Dz. U. z 2019 r. poz. 1781 z późn. zm.).";

// The stolen-goods statement: its fifth row names the firm after "firmę ".
inline constexpr W kPochodzenieFirma =
    "     karną i cywilną oraz zwalnia z wszelkiej odpowiedzialności firmę ";

// ---- buy-back wording ------------------------------------------------------

inline constexpr std::array<W, 3> kOdkup1 = {
    "  1. Sprzedawca oświadcza, iż przenosi na Kupującego własność i posiadanie przedmiotu sprzedaży",
    "     opisanego w pkt 1 warunków umowy, a Kupujący zobowiązuje się przedmiot ten odebrać i zapłacić",
    "     Sprzedawcy cenę sprzedaży określoną w pkt 2 warunków umowy."};
// Buy-back clause 2: the price was paid in full, in cash, when the contract was made, and the
// seller confirms it by signing. The amount itself is in point 2 of the terms.
inline constexpr std::array<W, 2> kOdkup2 = {
    "  2. Cena sprzedaży została zapłacona Sprzedawcy w całości, gotówką, w chwili zawarcia umowy.",
    "     Sprzedawca potwierdza otrzymanie ceny sprzedaży własnoręcznym podpisem pod niniejszą umową."};
// after the composed first row of clause 3
inline constexpr std::array<W, 3> kOdkup3 = {
    "     Suma ta obejmuje cenę sprzedaży powiększoną o koszty odkupu: koszty wyceny, sprawdzenia, ważenia,",
    "     pakowania, przechowania, dozoru, monitoringu i ubezpieczenia przedmiotu sprzedaży. Koszty odkupu",
    "     ponosi Sprzedawca."};
// Rows that continue clause 3: on an early buy-back the costs fall in proportion to the time since
// the contract day.
inline constexpr std::array<W, 2> kOdkup3a = {
    "     W razie wcześniejszego skorzystania z prawa odkupu koszty odkupu ulegają zmniejszeniu",
    "     proporcjonalnie do czasu, jaki upłynął od dnia zawarcia umowy do dnia odkupu."};
// Clause 4, seven rows: the right lapses if unused in time unless a written annex extends it. The
// extension requires a storage fee at the rates of the contract day.
inline constexpr std::array<W, 7> kOdkup4 = {
    "  4. W razie nieskorzystania przez Sprzedawcę z prawa odkupu w terminie określonym w pkt 3 prawo",
    "     odkupu wygasa, a przedmiot sprzedaży pozostaje własnością Kupującego, chyba że przed upływem tego",
    "     terminu strony zawrą aneks przedłużający termin odkupu. Przedłużenie terminu odkupu wymaga",
    "     zapłaty przez Sprzedawcę opłaty za przechowanie przedmiotu sprzedaży, obliczonej na dzień",
    "     złożenia oświadczenia o przedłużeniu, według stawek obowiązujących w dniu zawarcia umowy.",
    "     Aneks wymaga formy pisemnej pod rygorem nieważności. Po upływie terminu odkupu Kupujący",
    "     może swobodnie rozporządzać przedmiotem sprzedaży."};
// Clause 5: the right is exercised by a statement together with payment of the price plus costs
// counted to that day, at the buyer's premises during working hours.
inline constexpr std::array<W, 3> kOdkup5 = {
    "  5. Prawo odkupu Sprzedawca wykonuje przez złożenie Kupującemu oświadczenia o odkupie wraz z zapłatą",
    "     ceny sprzedaży powiększonej o koszty odkupu obliczone na dzień złożenia oświadczenia, w lokalu",
    "     Kupującego, w godzinach jego pracy."};
// Clause 6, one row: the buyer keeps the item intact.
inline constexpr std::array<W, 1> kOdkup6 = {
    "  6. Kupujący zobowiązuje się do przechowania przedmiotu sprzedaży w stanie nienaruszonym."};
// Clause 7: accidental loss or destruction before the buy-back ends the right, and the price
// already paid settles the seller's claims.
inline constexpr std::array<W, 4> kOdkup7 = {
    "  7. W razie przypadkowej utraty lub zniszczenia przedmiotu sprzedaży przed dniem odkupu prawo odkupu",
    "     wygasa. Zapłacona Sprzedawcy cena sprzedaży odpowiada wartości przedmiotu i wyczerpuje wszelkie",
    "     roszczenia Sprzedawcy z tytułu utraty lub zniszczenia przedmiotu, na co Sprzedawca wyraża",
    "     zgodę, podpisując niniejszą umowę."};
// Clause 8 in its plain form: the seller owns the item, it is free of defects and third-party
// rights, and it does not come from a crime.
inline constexpr std::array<W, 3> kOdkup8 = {
    "  8. Sprzedający oświadcza, iż przedmiot sprzedaży stanowi jego wyłączną własność, jest wolny od wad",
    "     prawnych i fizycznych, nie jest obciążony prawami osób trzecich, nie jest przedmiotem zajęcia",
    "     ani zabezpieczenia i nie pochodzi z przestępstwa."};
// clause 8 with the stolen-goods statement: rows 3 and 4, the firm's row, row 6
inline constexpr W kOdkup8Pochodzenie3 =
    "     ani zabezpieczenia i nie pochodzi z przestępstwa. Gdyby okazało się, że przedmiot sprzedaży";
// Fourth row of the stolen-goods form. Its third row extends the plain third row's sentence, and
// the row after this one is kPochodzenieFirma with the firm's name.
inline constexpr W kOdkup8Pochodzenie4 =
    "     pochodzi z kradzieży lub innego przestępstwa, Sprzedający ponosi za to pełną odpowiedzialność";
// Sixth row of that form: the seller must return the price received.
inline constexpr W kOdkup8Pochodzenie6 =
    "     i zobowiązuje się do niezwłocznego zwrotu otrzymanej ceny sprzedaży.";
// Clause 9, the margin-scheme VAT note; kPrzech10 has the same text under number 10.
inline constexpr std::array<W, 2> kOdkup9 = {
    "  9. Niniejsza transakcja podlega opodatkowaniu podatkiem od towarów i usług w procedurze marży",
    "     dla towarów używanych, zgodnie z art. 120 ustawy o podatku od towarów i usług."};
// From clause 10 on, the number takes one leading space instead of two, so the dot stays in the
// same column as in "  9.".
inline constexpr std::array<W, 2> kOdkup10 = {
    " 10. Sprzedający oświadcza, że zapoznał się z regulaminem Kupującego oraz z treścią niniejszej umowy",
    "     i akceptuje je bez zastrzeżeń."};
// Clause 11, consent to the processing of personal data; its third row is the shared
// kUstawaODanych, as in kUzyt10, kPrzech12 and kRozsz19.
inline constexpr std::array<W, 3> kOdkup11 = {
    " 11. Sprzedający oświadcza, iż wyraża zgodę na przetwarzanie jego danych osobowych przez Kupującego",
    "     w celu zawarcia i wykonania niniejszej umowy, zgodnie z przepisami ustawy z dnia 10 maja 2018 r.",
    kUstawaODanych};
// Clause 12: no liability for data left on memory carriers in the item; kPrzech13 is the storage
// counterpart.
inline constexpr std::array<W, 1> kOdkup12 = {
    " 12. Firma nie odpowiada za dane pozostawione na nośnikach pamięci w przedmiocie sprzedaży."};

// ---- sale-and-usage wording ------------------------------------------------

inline constexpr std::array<W, 3> kUzyt1 = {
    "  1. Sprzedawca oświadcza, iż przenosi na rzecz Kupującego własność przedmiotu sprzedaży opisanego",
    "     w pkt 1 warunków umowy, a Kupujący płaci Sprzedawcy umówioną cenę sprzedaży gotówką. Sprzedawca",
    "     potwierdza otrzymanie ceny sprzedaży własnoręcznym podpisem pod niniejszą umową."};
// Sale-and-usage clause 2: the seller's ownership statement in three rows, with no row naming the
// firm.
inline constexpr std::array<W, 3> kUzyt2 = {
    "  2. Sprzedawca oświadcza, iż przedmiot sprzedaży stanowi jego wyłączną własność, jest wolny od wad",
    "     prawnych i fizycznych, nie jest przedmiotem zajęcia ani zabezpieczenia i nie pochodzi",
    "     z przestępstwa."};
// after the two composed rows of clause 3
inline constexpr std::array<W, 4> kUzyt3 = {
    "     obowiązek przechowywać przedmiot z należytą starannością i nie może go zbywać, obciążać ani",
    "     oddawać do używania osobom trzecim. Użytkownik ponosi odpowiedzialność materialną za przedmiot",
    "     od chwili zawarcia umowy do dnia jego zwrotu, w tym za jego utratę, uszkodzenie lub",
    "     zniszczenie."};
// Clause 4: use may be extended by annex for an extra fee in proportion to the extension, at the
// contract day's rates.
inline constexpr std::array<W, 3> kUzyt4 = {
    "  4. Na mocy zgodnego oświadczenia stron użytkowanie może zostać przedłużone aneksem do niniejszej",
    "     umowy, za dodatkową opłatą ustalaną proporcjonalnie do czasu przedłużenia, według stawek",
    "     obowiązujących w dniu zawarcia niniejszej umowy."};
// Clause 5: the user answers for loss or damage even when caused by chance or force majeure, and
// for harm done to others with the item.
inline constexpr std::array<W, 3> kUzyt5 = {
    "  5. Użytkownik ponosi odpowiedzialność za utratę, uszkodzenie lub zniszczenie przedmiotu także",
    "     wtedy, gdy nastąpiły one wskutek przypadku lub siły wyższej, oraz za szkody wyrządzone",
    "     przedmiotem osobom trzecim."};
// Clause 6: on damage or destruction the user pays a value equal to the sale price plus the use
// fee of point 4.
inline constexpr std::array<W, 3> kUzyt6 = {
    "  6. W sytuacji uszkodzenia lub zniszczenia przedmiotu Użytkownik zobowiązany jest zapłacić",
    "     Kupującemu wartość przedmiotu równą cenie sprzedaży oraz opłatę za użytkowanie, o której mowa",
    "     w pkt 4 warunków umowy."};
// Clause 7: repairs and upkeep from ordinary use fall on the user.
inline constexpr std::array<W, 2> kUzyt7 = {
    "  7. Użytkownik obowiązany jest ponosić koszty napraw i konserwacji przedmiotu związanych z jego",
    "     zwykłym używaniem."};
// Clause 8: when the use ends the user buys the item back at the sale price, and ownership passes
// only once both the fee and the price are paid.
inline constexpr std::array<W, 4> kUzyt8 = {
    "  8. Po wygaśnięciu użytkowania Użytkownik odkupi od Kupującego przedmiot za cenę równą cenie",
    "     sprzedaży. Własność przedmiotu przechodzi na Użytkownika po zapłacie opłaty za użytkowanie",
    "     oraz ceny sprzedaży. Do chwili zapłaty Kupujący pozostaje właścicielem przedmiotu i może żądać",
    "     jego wydania."};
// Clause 9: matters not settled here fall under general civil law.
inline constexpr std::array<W, 1> kUzyt9 = {
    "  9. W sprawach nieuregulowanych niniejszą umową mają zastosowanie przepisy Kodeksu cywilnego."};
// Clause 10: the same consent rows as buy-back clause 11, apart from the number.
inline constexpr std::array<W, 3> kUzyt10 = {
    " 10. Sprzedający oświadcza, iż wyraża zgodę na przetwarzanie jego danych osobowych przez Kupującego",
    "     w celu zawarcia i wykonania niniejszej umowy, zgodnie z przepisami ustawy z dnia 10 maja 2018 r.",
    kUstawaODanych};
// Clause 11: the seller and user has read and understood the terms and knows every cost.
inline constexpr std::array<W, 3> kUzyt11 = {
    " 11. Sprzedawca/Użytkownik oświadcza, że zapoznał się z warunkami niniejszej umowy, zrozumiał je",
    "     oraz zna wysokość wszystkich kosztów z nią związanych i akceptuje je bez zastrzeżeń, co",
    "     potwierdza własnoręcznym podpisem."};
// Clause 12: two identical copies, one for each party.
inline constexpr std::array<W, 1> kUzyt12 = {
    " 12. Umowę sporządzono w dwóch jednobrzmiących egzemplarzach, po jednym dla każdej ze stron."};

// ---- storage wording (framed) ----------------------------------------------

inline constexpr std::array<W, 2> kPrzech1 = {
    "  1. Przechowawca przyjmuje na przechowanie przedmiot opisany w pkt 1 warunków umowy i zobowiązuje",
    "     się przechować go w stanie nienaruszonym."};
// Storage clause 4 comes next after clause 1 here, since clauses 2 and 3 have no constant. It
// states that the amount of point 3 was paid as a refundable deposit that settles all claims on
// accidental loss or damage.
inline constexpr std::array<W, 4> kPrzech4 = {
    "  4. Składającemu w dacie zawarcia niniejszej umowy została wypłacona kwota określona w pkt 3 warunków",
    "     umowy (kaucja zwrotna), adekwatna do wartości przedmiotu przechowania. Kwota ta wyczerpuje",
    "     wszelkie roszczenia Składającego w razie przypadkowej utraty, zniszczenia lub uszkodzenia",
    "     przedmiotu, na co Składający wyraża zgodę."};
// Clause 5: early collection after repaying the amount and paying storage counted to the
// collection day.
inline constexpr std::array<W, 3> kPrzech5 = {
    "  5. Składający ma prawo odebrać przedmiot przechowania przed terminem odbioru po zwrocie wypłaconej",
    "     kwoty oraz zapłacie wynagrodzenia za przechowanie obliczonego na dzień odbioru, proporcjonalnie",
    "     do czasu przechowania."};
// Clause 6: ownership passes to the keeper on the suspensive condition of non-payment by the
// collection date, after which the keeper may sell. kTekst6 has the same wording with other line
// breaks.
inline constexpr std::array<W, 7> kPrzech6 = {
    "  6. Składający w celu zabezpieczenia zwrotu wypłaconej kwoty oraz zapłaty wynagrodzenia",
    "     za przechowanie przenosi na Przechowawcę własność przedmiotu przechowania pod warunkiem",
    "     zawieszającym, którym jest niezwrócenie kwoty i niezapłacenie wynagrodzenia w terminie odbioru.",
    "     Z chwilą ziszczenia się warunku Przechowawca staje się właścicielem przedmiotu przechowania",
    "     i może go sprzedać, zaspokajając swoje roszczenia z uzyskanej ceny.",
    "     Zaspokojenie roszczeń Przechowawcy w ten sposób powoduje wygaśnięcie pozostałej części długu",
    "     Składającego."};
// Clause 7: extension on terms agreed each time, after paying storage due up to the extension day.
inline constexpr std::array<W, 3> kPrzech7 = {
    "  7. Okres obowiązywania umowy może zostać przedłużony na warunkach ustalanych każdorazowo przez",
    "     strony, po zapłacie przez Składającego wynagrodzenia za przechowanie należnego do dnia",
    "     przedłużenia."};
// Clause 8: after the term, and until the keeper sells, the depositor may still repay and collect.
inline constexpr std::array<W, 3> kPrzech8 = {
    "  8. Składający po terminie umowy, aż do dnia sprzedaży przedmiotu przez Przechowawcę, może zwrócić",
    "     wypłaconą kwotę wraz z wynagrodzeniem za przechowanie obliczonym na dzień zapłaty i odebrać",
    "     przedmiot przechowania."};
// Clause 9 in its plain form; its stolen-goods form below replaces the third row, as for buy-back
// clause 8.
inline constexpr std::array<W, 3> kPrzech9 = {
    "  9. Składający oświadcza, iż przedmiot przechowania stanowi jego wyłączną własność, jest wolny od wad",
    "     prawnych i fizycznych, nie jest obciążony prawami osób trzecich, nie jest przedmiotem zajęcia",
    "     ani zabezpieczenia i nie pochodzi z przestępstwa."};
// Third row of the stolen-goods form: the plain row with the sentence carried on, naming the
// stored item.
inline constexpr W kPrzech9Pochodzenie3 =
    "     ani zabezpieczenia i nie pochodzi z przestępstwa. Gdyby okazało się, że przedmiot przechowania";
// Fourth row of that form, placing full responsibility on the depositor; kPochodzenieFirma with
// the firm's name follows.
inline constexpr W kPrzech9Pochodzenie4 =
    "     pochodzi z kradzieży lub innego przestępstwa, Składający ponosi za to pełną odpowiedzialność";
// Sixth row of that form: the return concerns the amount received, where the buy-back form speaks
// of the price.
inline constexpr W kPrzech9Pochodzenie6 = "     i zobowiązuje się do niezwłocznego zwrotu otrzymanej kwoty.";
// Clause 10: the same margin-scheme VAT note as kOdkup9.
inline constexpr std::array<W, 2> kPrzech10 = {
    " 10. Niniejsza transakcja podlega opodatkowaniu podatkiem od towarów i usług w procedurze marży",
    "     dla towarów używanych, zgodnie z art. 120 ustawy o podatku od towarów i usług."};
// Clause 11: the depositor has read and accepts the keeper's rules and this contract.
inline constexpr std::array<W, 2> kPrzech11 = {
    " 11. Składający oświadcza, że zapoznał się z regulaminem Przechowawcy oraz z treścią niniejszej umowy",
    "     i akceptuje je bez zastrzeżeń."};
// Clause 12: consent to data processing, naming the keeper as the processor.
inline constexpr std::array<W, 3> kPrzech12 = {
    " 12. Składający oświadcza, iż wyraża zgodę na przetwarzanie jego danych osobowych przez Przechowawcę",
    "     w celu zawarcia i wykonania niniejszej umowy, zgodnie z przepisami ustawy z dnia 10 maja 2018 r.",
    kUstawaODanych};
// Clause 13: no liability for data left on memory carriers.
inline constexpr std::array<W, 1> kPrzech13 = {
    " 13. Firma nie odpowiada za dane pozostawione na nośnikach pamięci w przedmiocie przechowania."};

// ---- extended storage wording (framed) -------------------------------------

inline constexpr std::array<W, 2> kRozsz1 = {
    "  1. Przechowawca w ramach swojej działalności gospodarczej przyjmuje na przechowanie rzeczy ruchome",
    "     używane, opisane w pkt 1 warunków umowy, i zobowiązuje się przechować je w stanie nienaruszonym."};
// Extended storage clause 2: items are kept in conditions and packaging suited to their kind.
inline constexpr std::array<W, 2> kRozsz2 = {
    "  2. Przedmioty będą magazynowane w warunkach odpowiednich dla ich rodzaju, w opakowaniach",
    "     zabezpieczających je przed uszkodzeniem."};
// after the two composed rows of clause 3
inline constexpr std::array<W, 2> kRozsz3 = {
    "     Kwota zabezpieczenia odpowiada wartości przedmiotów przechowania ustalonej przez strony w dniu",
    "     zawarcia umowy."};
// the first row of clause 4, before its three composed rows
inline constexpr W kRozsz4 = "  4. Zwrot tych samych przedmiotów przechowania Składającemu";
// Clause 5, a single row written as two literals that the compiler joins: delivery and collection
// are at the depositor's cost and risk.
inline constexpr std::array<W, 1> kRozsz5 = {"  5. Dostawa przedmiotów do magazynu Przechowawcy i ich odbiór "
                                             "następują na koszt i ryzyko Składającego."};
// Clause 6: the keeper insures the items for the term of the contract.
inline constexpr std::array<W, 1> kRozsz6 = {
    "  6. Przechowawca zobowiązuje się ubezpieczyć przedmioty przechowania na czas trwania umowy."};
// Clause 7, eleven rows: ownership passes on non-payment by the day of point 4, the keeper may
// keep or sell, and any surplus is not returned.
inline constexpr std::array<W, 11> kRozsz7 = {
    "  7. Składający w celu zabezpieczenia zwrotu kwoty zabezpieczenia oraz zapłaty kosztów przechowania",
    "     przenosi na Przechowawcę własność przedmiotów przechowania pod warunkiem zawieszającym, którym",
    "     jest niezwrócenie kwoty zabezpieczenia i niezapłacenie kosztów przechowania w dniu zwrotu",
    "     określonym w pkt 4. Z chwilą ziszczenia się warunku Przechowawca staje się właścicielem",
    "     przedmiotów przechowania bez potrzeby składania przez strony dodatkowych oświadczeń.",
    "     Przechowawca może wówczas według własnego wyboru zatrzymać przedmioty albo je sprzedać.",
    "     Zatrzymanie albo sprzedaż przedmiotów zaspokaja wszelkie roszczenia Przechowawcy wobec",
    "     Składającego wynikające z niniejszej umowy. Nadwyżka wartości przedmiotów albo uzyskanej ceny",
    "     ponad kwotę zabezpieczenia i koszty przechowania nie podlega zwrotowi Składającemu, na co",
    "     Składający wyraża zgodę, uznając, że kwota zabezpieczenia odpowiada wartości przedmiotów",
    "     przechowania."};
// Clause 8: the contract may end early once the security and the costs to the last day of the
// agreed period are paid, whatever the collection day.
inline constexpr std::array<W, 4> kRozsz8 = {
    "  8. Składający może zakończyć umowę przed dniem zwrotu określonym w pkt 4 i odebrać przedmioty",
    "     przechowania po wpłaceniu kwoty zabezpieczenia oraz kosztów przechowania należnych do ostatniego",
    "     dnia umówionego okresu przechowania, bez względu na dzień, w którym nastąpi odbiór",
    "     przedmiotów."};
// Clause 9: paying the costs on time allows a further period with the keeper's consent.
inline constexpr std::array<W, 2> kRozsz9 = {
    "  9. Uiszczenie przez Składającego kosztów przechowania w terminie umożliwia, za zgodą Przechowawcy,",
    "     przedłużenie okresu przechowania na kolejny okres."};
// Clause 10: a fixed-term contract that neither party can end by notice.
inline constexpr std::array<W, 2> kRozsz10 = {
    " 10. Umowa przechowania, jako zawarta na czas oznaczony, nie może zostać rozwiązana przez żadną",
    "     ze stron za wypowiedzeniem."};
// the first row of clause 11, before the composed row of the authorised person
inline constexpr W kRozsz11 =
    " 11. Do zakończenia umowy i odbioru przedmiotów przechowania w imieniu Składającego";
// Start of the row after kRozsz11 that names the authorised person; it holds no name itself.
inline constexpr W kRozsz11Upowaznienie = "     upoważniam Pana/Panią";
// Clause 12, five rows: the depositor's ownership statement and awareness of criminal liability,
// with no row naming the firm.
inline constexpr std::array<W, 5> kRozsz12 = {
    " 12. Składający oświadcza, że rzeczy oddane na przechowanie stanowią jego wyłączną własność,",
    "     nie pochodzą z przestępstwa, nie są obciążone prawami osób trzecich ani przedmiotem",
    "     zabezpieczenia, nie są zajęte w postępowaniu egzekucyjnym lub zabezpieczającym i nie toczy się",
    "     co do nich żadne postępowanie. Składający jest świadomy odpowiedzialności karnej za złożenie",
    "     fałszywego oświadczenia."};
// Clause 13: no liability for data on memory carriers in the stored items.
inline constexpr std::array<W, 2> kRozsz13 = {
    " 13. Przechowawca nie ponosi odpowiedzialności za dane pozostawione na nośnikach pamięci",
    "     w przedmiotach przechowania."};
// Clause 14: settlement only in cash, at the keeper's seat or store.
inline constexpr std::array<W, 2> kRozsz14 = {
    " 14. Wszelkie rozliczenia umowy następują wyłącznie w gotówce, w siedzibie lub magazynie",
    "     Przechowawcy."};
// Clause 15: the terms and the keeper's rules were read before the contract was made.
inline constexpr std::array<W, 2> kRozsz15 = {
    " 15. Składający oświadcza, że przed zawarciem umowy zapoznał się z jej warunkami oraz z regulaminem",
    "     Przechowawcy i akceptuje je bez zastrzeżeń."};
// Clause 16: general civil law covers matters not settled here.
inline constexpr std::array<W, 1> kRozsz16 = {
    " 16. W sprawach nieunormowanych niniejszą umową mają zastosowanie przepisy Kodeksu cywilnego."};
// Clause 17: disputes go to the court for the keeper's seat.
inline constexpr std::array<W, 2> kRozsz17 = {
    " 17. Wszelkie spory wynikające z niniejszej umowy rozstrzygać będzie sąd właściwy dla siedziby",
    "     Przechowawcy."};
// Clause 18: two identical copies, one for each party.
inline constexpr std::array<W, 1> kRozsz18 = {
    " 18. Umowa została spisana w dwóch jednobrzmiących egzemplarzach, po jednym dla każdej ze stron."};
// Clause 19, consent to data processing, the last clause of this wording.
inline constexpr std::array<W, 3> kRozsz19 = {
    " 19. Składający oświadcza, iż wyraża zgodę na przetwarzanie jego danych osobowych przez Przechowawcę",
    "     w celu zawarcia i wykonania niniejszej umowy, zgodnie z przepisami ustawy z dnia 10 maja 2018 r.",
    kUstawaODanych};

// ---- unframed storage wording ----------------------------------------------

inline constexpr std::array<W, 2> kTekst1 = {
    " 1. Przechowawca przyjmuje na przechowanie przedmiot opisany w punkcie 5 niniejszej umowy",
    "    i zobowiązuje się przechować go w stanie nienaruszonym."};
// after the two composed rows of clause 2
inline constexpr std::array<W, 3> kTekst2 = {
    "    Kwota ta jest adekwatna do wartości przedmiotu przechowania i pozostaje u Składającego na wypadek",
    "    przypadkowej utraty, zniszczenia lub uszkodzenia przedmiotu, co wyczerpuje wszelkie roszczenia",
    "    Składającego z tego tytułu."};
// The row ends with "na dzień:"; the collection day comes in a composed row before kTekst3Dalej.
inline constexpr W kTekst3 =
    " 3. Przechowawca ustala ze Składającym termin odbioru przedmiotu opisanego w punkcie 5 na dzień:";
// after the composed row of the collection day
inline constexpr std::array<W, 2> kTekst3Dalej = {
    "    Przedmiot zostanie wydany Składającemu po zwrocie wypłaconej kwoty oraz zapłacie wynagrodzenia",
    "    za przechowanie, proporcjonalnego do czasu trwania umowy."};
// Clause 4, one row. Clause 5 has no constant here, while clauses 1 and 3 refer to the item
// described in point 5.
inline constexpr W kTekst4 =
    " 4. Wynagrodzenie za przechowanie przedmiotu przechowania będzie proporcjonalne do czasu trwania umowy.";
// Clause 6: the wording of kPrzech6 with four-space continuation rows to match this text's
// numbering.
inline constexpr std::array<W, 7> kTekst6 = {
    " 6. Składający w celu zabezpieczenia zwrotu wypłaconej kwoty oraz zapłaty wynagrodzenia za przechowanie",
    "    przenosi na Przechowawcę własność przedmiotu przechowania pod warunkiem zawieszającym,",
    "    którym jest niezwrócenie kwoty i niezapłacenie wynagrodzenia w terminie odbioru.",
    "    Z chwilą ziszczenia się warunku Przechowawca staje się właścicielem przedmiotu przechowania",
    "    i może go sprzedać, zaspokajając swoje roszczenia z uzyskanej ceny.",
    "    Zaspokojenie roszczeń Przechowawcy w ten sposób powoduje wygaśnięcie pozostałej części długu",
    "    Składającego."};
// clause 7, and again as clause 9 under its own number
inline constexpr W kTekst7Poczatek =
    "Okres obowiązywania umowy przechowania może zostać przedłużony na warunkach";
// Continuation rows of kTekst7Poczatek; they start four spaces in, whereas that first row has no
// number or indent of its own.
inline constexpr std::array<W, 2> kTekst7Dalej = {
    "    ustalanych każdorazowo przez strony, po zapłacie przez Składającego wynagrodzenia za przechowanie",
    "    należnego do dnia przedłużenia."};
// Clause 8, five rows: the ownership statement plus liability for a false statement and for
// disposing of a thing that comes from a crime.
inline constexpr std::array<W, 5> kTekst8 = {
    " 8. Składający oświadcza, iż przedmiot przechowania stanowi jego wyłączną własność, jest wolny od wad",
    "    prawnych i fizycznych, nie jest obciążony prawami osób trzecich, nie jest przedmiotem zajęcia",
    "    ani zabezpieczenia i nie pochodzi z przestępstwa.",
    "    Składający jest świadomy odpowiedzialności karnej za złożenie fałszywego oświadczenia",
    "    oraz za zbycie rzeczy pochodzącej z przestępstwa."};
// The rules statement; its first row has no number or indent, and the second is indented four
// spaces.
inline constexpr std::array<W, 2> kTekstRegulamin = {
    "Składający oświadcza, że zapoznał się z regulaminem punktu Przechowawcy oraz z treścią",
    "    niniejszej umowy i akceptuje je bez zastrzeżeń."};
// One row on the two identical copies, again with no number or indent.
inline constexpr W kTekstEgzemplarze =
    "Umowę sporządzono w dwóch jednobrzmiących egzemplarzach, po jednym dla każdej ze stron.";
// The item is released only after the security and the fee are paid and the original contract is
// shown; the first row is bare here too.
inline constexpr std::array<W, 3> kTekstWydanie = {
    "Przedmiot przechowania zostanie wydany wyłącznie po wpłaceniu kwoty zabezpieczenia i wynagrodzenia",
    "    za przechowanie oraz po okazaniu oryginału niniejszej umowy. Bez oryginału umowy przedmiot",
    "    nie zostanie wydany."};

} // namespace kredana::klauzule

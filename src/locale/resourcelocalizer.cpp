#include "resourcelocalizer.h"

#include "codepage.h"
#include "stringids.h"

#include <array>
#include <string_view>

namespace tavena {
namespace {

struct Row {
    std::string_view czech, english, slovak;
};

// Written in UTF-8 here; handed out in Windows-1250.
constexpr std::array<Row, sid::Count> kTable = {{
    {"Čeština", "English", "Slovenčina"},
    {"Překladač Tavena Basicu", "Tavena Basic Interpreter", "Prekladač Tavena Basicu"},
    {"&Program", "&Program", "&Program"},
    {"&Spustit", "&Start", "&Spustiť"},
    {"Na&stavení", "&Settings", "Na&stavenia"},
    {"Prostř&edí", "&Environment", "Prostr&edie"},
    {"Provedené změny se projeví až poté, co znovu spustíte program.",
     "Your changes will be applied after you restart the program.",
     "Vykonané zmeny sa prejavia až po najbližšom spustení programu."},
    {"&Ok", "&OK", "&Ok"},
    {"Zrušit", "Cancel", "Zrušiť"},
    {"&jazyk", "&Language", "&jazyk"},
    {"Nastavení prostředí", "environment settings", "Nastavenie prostredia"},
    {"Nastavení hlasu", "Voice settings", "Nastavenie hlasu"},
    {"&Hlasy", "&Voices", "&Hlasy"},
    {"&Výška", "&Pitch", "&Výška"},
    {"&Rychlost", "&Speed", "&Rýchlosť"},
    {"Hla&sitost", "Vo&lume", "Hla&sitosť"},
    {"Zvolit hl&as", "&Choose voice", "Zvoliť hl&as"},
    {"Za&vřít", "&Close", "Za&vrieť"},
    {"Používání hlasu není povoleno. Povolit jej můžete v menu Nastavení/Zvuky.",
     "The voice is turned off. You can turn it on in the Sounds dialog, menu Settings",
     "Používanie hlasu nie je povolené. Povoliť ho môžete v menu Nastavenia/Zvuky."},
    {"Hlas vybrán.", "Voice selected.", "Hlas vybratý."},
    {"&Zvuky", "&Sounds", "&Zvuky"},
    {"Nastavení zvuků", "Sounds settings", "Nastavenie zvukov"},
    {"Povolit &hlas", "Use the &voice", "Povoliť &hlas"},
    {"Vlož data", "Enter data", "Vlož data"},
    {"czech", "english", "slovak"},
    {"hotovo", "ready", "hotovo"},
    {"Obrazovka", "Screen", "Obrazovka"},
    {"Používat hlas SA&PI5", "Use SA&PI5 voice", "Používať hlas SA&PI5"},
    {"H&lasitost zvuků", "Sound vo&lume", "H&lasitosť zvukov"},
    {"prázdný řádek", "empty line", "prázdny riadok"},
    {"konec obrazovky", "end of screen", "koniec obrazovky"},
    {"řádek", "line", "riadok"},
    {"sloupec", "column", "stĺpec"},
    {"Kon&ec", "&Exit", "Koni&ec"},
    {"Ná&pověda", "Hel&p", "&Pomoc"},
    {"O progr&amu", "&About", "O progr&ame"},
    {"O programu", "About", "O programe"},
    {"verze", "version", "verzia"},
    {"&Hlas", "&Voice", "&Hlas"},
    {"Zvuky &Taveny", "&Tavena sounds", "Zvuky &Taveny"},
    {"Nelze povolit hlas. Žádné hlasy nejsou k dispozici.",
     "Can't allow voice, no voices are available",
     "Nie je možné povoliť hlas. Žiadne hlasy nie sú k dispozícii."},
    {"Obrazovka je plná.", "The screen is full.", "Obrazovka je plná."},
    {"Nelze nalézt soubor", "Can't find the file", "Nie je možné nájsť súbor"},
    {"Nelze nalézt hlas uvedený v ini souboru:", "Can't find the voice specified in the ini file:",
     "Nie je možné nájsť hlas, uvedený v ini súbore:"},
    {"Prosím přepiš", "Please retype", "Prosím prepíš"},
    {"U&končit program", "E&xit program", "U&končiť program"},
    {"&Braillská klávesnice", "&Braille keyboard", "&Braillská klávesnica"},
    {"&Braillský řádek", "&Braille display", "&Braillský riadok"},
    {"Hledáno v:", "Looked in:", "Hľadané v:"},
    {"Běží čtečka obrazovky a Tavena mluví sama. Aby nemluvily současně, uspěte čtečku obrazovky, nebo jí "
     "pro Tavenu vypněte řeč: v Orce stiskněte v Taveně Orca+Ctrl+mezerník.",
     "A screen reader is running and Tavena speaks for itself. So that the two do not talk at once, use the "
     "screen reader's sleep mode, or switch its speech off for Tavena: in Orca press Orca+Ctrl+Space in Tavena.",
     "Beží čítač obrazovky a Tavena hovorí sama. Aby nehovorili súčasne, uspite čítač obrazovky, alebo mu "
     "pre Tavenu vypnite reč: v Orce stlačte v Tavene Orca+Ctrl+medzerník."},
    {"Nelze zapsat do souboru %s: %s.", "Unable to write to %s: %s.", "Nie je možné zapísať do súboru %s: %s."},
    {"Nelze přečíst soubor %s: %s.", "Unable to read %s: %s.", "Nie je možné prečítať súbor %s: %s."},
    {"na disku není volné místo", "the disk is full", "na disku nie je voľné miesto"},
    {"soubor je jen pro čtení", "the file is read-only", "súbor je len na čítanie"},
    {"disk je jen pro čtení", "the disk is read-only", "disk je len na čítanie"},
    {"přístup byl odepřen", "permission denied", "prístup bol zamietnutý"},
    {"složka neexistuje", "the folder does not exist", "priečinok neexistuje"},
    {"Paměť počítače se do tohoto souboru při ukončení neuloží, aby se jeho obsah neztratil.",
     "So that nothing in it is lost, the machine's memory will not be saved over this file.",
     "Pamäť počítača sa do tohto súboru pri ukončení neuloží, aby sa jeho obsah nestratil."},
    {"Soubor nastavení uvádí neznámý jazyk číslo %s. Použije se čeština.",
     "The settings file names an unknown language number, %s. Czech is used.",
     "Súbor nastavení uvádza neznámy jazyk číslo %s. Použije sa čeština."},
    {"Není k dispozici žádné zvukové zařízení, Tavena nebude mluvit ani hrát zvuky.",
     "No sound device is available, so Tavena can neither speak nor play its sounds.",
     "Nie je k dispozícii žiadne zvukové zariadenie, Tavena nebude hovoriť ani hrať zvuky."},
    {"Hlas eSpeak NG nelze spustit: %s.", "The eSpeak NG voice cannot start: %s.",
     "Hlas eSpeak NG nie je možné spustiť: %s."},
    {"Hlas systému není k dispozici, protože žádná hlasová služba neodpovídá.",
     "The system voice is not available, because no speech service answers.",
     "Hlas systému nie je k dispozícii, pretože žiadna hlasová služba neodpovedá."},
    {"bez zvuku", "silent", "bez zvuku"},
    {"bez hlasu", "no voice", "bez hlasu"},
    // running listings of one's own
    {"&Otevřít program", "&Open program", "&Otvoriť program"},
    {"&Zastavit program", "S&top program", "&Zastaviť program"},
    {"Otevřít program", "Open program", "Otvoriť program"},
    {"složka", "folder", "priečinok"},
    {"nadřazená složka", "parent folder", "nadradený priečinok"},
    {"prázdná složka", "empty folder", "prázdny priečinok"},
    {"Nelze otevřít složku", "Can't open the folder", "Nie je možné otvoriť priečinok"},
    {"Nelze přečíst soubor programu", "Can't read the program file", "Nie je možné prečítať súbor programu"},
    {"Program zastaven na řádku", "Program stopped at line", "Program zastavený na riadku"},
    {"Řádek", "Line", "Riadok"},
    {"textový řádek", "text line", "textový riadok"},
    {"syntaktická chyba: {}", "syntax error: {}", "syntaktická chyba: {}"},
    {"řádek {} neexistuje", "line {} does not exist", "riadok {} neexistuje"},
    {"neshoda typů", "type mismatch", "nezhoda typov"},
    {"NEXT bez FOR", "NEXT without FOR", "NEXT bez FOR"},
    {"FOR bez NEXT", "FOR without NEXT", "FOR bez NEXT"},
    {"RETURN bez GOSUB", "RETURN without GOSUB", "RETURN bez GOSUB"},
    {"číslo řádku použito dvakrát ({})", "line number used twice ({})", "číslo riadku použité dvakrát ({})"},
    {"číslo řádku mimo rozsah 1 až 99999", "line number outside 1 to 99999", "číslo riadku mimo rozsahu 1 až 99999"},
    {"výraz je příliš hluboko vnořený", "expression too deeply nested", "výraz je príliš hlboko vnorený"},
    {"výraz je příliš dlouhý", "expression too long", "výraz je príliš dlhý"},
    {"IF vnořené příliš hluboko", "IF nested too deeply", "IF vnorené príliš hlboko"},
    {"řetězec delší než 65535 znaků", "string longer than 65535 characters", "reťazec dlhší ako 65535 znakov"},
    {"příliš mnoho GOSUB bez RETURN", "too many GOSUBs without RETURN", "príliš veľa GOSUB bez RETURN"},
    {"dělení nulou", "division by zero", "delenie nulou"},
    {"řádek nezačíná číslem řádku", "the line does not start with a line number",
     "riadok nezačína číslom riadku"},
    {"nepřípustné volání funkce", "illegal function call", "nepovolené volanie funkcie"},
    {"index mimo rozsah", "subscript out of range", "index mimo rozsahu"},
    {"pole {} je dimenzováno dvakrát", "array {} dimensioned twice", "pole {} je dimenzované dvakrát"},
    {"pole je příliš velké", "array too large", "pole je príliš veľké"},
    {"došla DATA", "out of DATA", "došli DATA"},
    {"položka DATA na řádku {} není číslo", "DATA item in line {} is not a number",
     "položka DATA na riadku {} nie je číslo"},
    {"funkce {} není definována", "function {} is not defined", "funkcia {} nie je definovaná"},
    {"WHILE bez WEND", "WHILE without WEND", "WHILE bez WEND"},
    {"WEND bez WHILE", "WEND without WHILE", "WEND bez WHILE"},
    {"přetečení", "overflow", "pretečenie"},
    {"funkce {} je definována dvakrát", "function {} defined twice", "funkcia {} je definovaná dvakrát"},
    {"adresa {} je mimo rozsah 0 až 65535", "address {} is outside 0 to 65535", "adresa {} je mimo rozsahu 0 až 65535"},
    {",", ".", ","},
}};

// Speech history, repeat, quick voice keys, copying, transcript, key help and the words of a
// syntax error: a block of their own from id kFirstAddedId on, clear of the table above as it
// grows.
constexpr int kFirstAddedId = 200;
static_assert(sid::Count <= kFirstAddedId, "the added block starts after the table");
constexpr std::array<Row, sid::LastAdded - kFirstAddedId + 1> kAdded = {{
    {"Ř&eč", "Spee&ch", "R&eč"},
    {"&Zopakovat poslední", "&Repeat last", "&Zopakovať posledné"},
    {"&Historie řeči", "Speech &history", "&História reči"},
    {"&Pomaleji", "&Slower", "&Pomalšie"},
    {"&Rychleji", "&Faster", "&Rýchlejšie"},
    {"&Tišeji", "&Quieter", "&Tichšie"},
    {"Hla&sitěji", "&Louder", "Hla&snejšie"},
    {"Historie řeči", "Speech history", "História reči"},
    {"konec historie", "end of history", "koniec histórie"},
    {"zatím nic nezaznělo", "nothing has been said yet", "zatiaľ nič nezaznelo"},
    {"řádek zkopírován", "line copied", "riadok skopírovaný"},
    {"obrazovka zkopírována", "screen copied", "obrazovka skopírovaná"},
    {"historie zkopírována", "history copied", "história skopírovaná"},
    {"rychlost", "speed", "rýchlosť"},
    {"hlasitost", "volume", "hlasitosť"},
    {"&Zapisovat průběh hry do souboru", "Keep a &transcript of each run", "&Zapisovať priebeh hry do súboru"},
    {"Nelze zapisovat průběh hry do souboru", "Can't write the transcript to the file",
     "Nie je možné zapisovať priebeh hry do súboru"},
    {"&Klávesy", "&Keys", "&Klávesy"},
    {"Klávesy", "Keys", "Klávesy"},
    {"konec nápovědy", "end of help", "koniec pomoci"},
    {"nápověda zkopírována", "help copied", "pomoc skopírovaná"},
    {"dvakrát rychle za sebou hláskuje", "pressed twice quickly, spells it", "dvakrát rýchlo za sebou hláskuje"},
    {"zkopírovat řádek v okně obrazovky, historie nebo nápovědy",
     "copy the line in the screen, history or help window",
     "skopírovať riadok v okne obrazovky, histórie alebo pomoci"},
    {"zkopírovat celé okno obrazovky, historie nebo nápovědy",
     "copy the whole screen, history or help window",
     "skopírovať celé okno obrazovky, histórie alebo pomoci"},
    {"šipka nahoru, dolů: otevřít okno obrazovky a číst ji",
     "Up, Down: open the screen window to read the screen",
     "šípka hore, dole: otvoriť okno obrazovky a čítať ju"},
    {"Hlavní okno", "Main window", "Hlavné okno"},
    {"ostatní klávesy během hry: patří hře a každá zastaví hlas i zvuk",
     "other keys during a game: go to the game, and each stops the voice and a sound",
     "ostatné klávesy počas hry: patria hre a každá zastaví hlas aj zvuk"},
    {"apostrof, čárka, a (body 3, 2, 1): v soubojích uhnout vlevo, dopředu, vpravo",
     "apostrophe, comma, a (dots 3, 2, 1): in the fights, dodge left, forward, right",
     "apostrof, čiarka, a (body 3, 2, 1): v súbojoch uhnúť vľavo, dopredu, vpravo"},
    {"Enter nebo F8: potvrdit příkaz", "Enter or F8: accept the command", "Enter alebo F8: potvrdiť príkaz"},
    {"šipka vlevo, vpravo: znak, s Ctrl slovo", "Left, Right: the character, with Ctrl the word",
     "šípka vľavo, vpravo: znak, s Ctrl slovo"},
    {"Backspace, Delete: smazat znak a říct jaký", "Backspace, Delete: delete a character and name it",
     "Backspace, Delete: zmazať znak a povedať aký"},
    {"Alt+šipka nahoru: přečíst celý řádek", "Alt+Up: read the whole line", "Alt+šípka hore: prečítať celý riadok"},
    {"Tab: na tlačítka", "Tab: to the buttons", "Tab: na tlačidlá"},
    {"F, D, S, J, K, L: Braillovy body 1 až 6, když je Braillova klávesnice zapnutá; mezerník: Braillova mezera",
     "F, D, S, J, K, L: Braille dots 1 to 6 with the Braille keyboard on; the space bar: the Braille space",
     "F, D, S, J, K, L: Braillove body 1 až 6, keď je Braillova klávesnica zapnutá; medzerník: Braillova medzera"},
    {"šipka nahoru, dolů: řádek nad nebo pod", "Up, Down: the line above or below",
     "šípka hore, dole: riadok nad alebo pod"},
    {"Home, End: začátek nebo konec řádku", "Home, End: the start or end of the line",
     "Home, End: začiatok alebo koniec riadku"},
    {"F2: řádek a sloupec", "F2: line and column", "F2: riadok a stĺpec"},
    {"Escape: zavřít okno a vrátit se", "Escape: close the window and go back", "Escape: zavrieť okno a vrátiť sa"},
    // what a syntax error says; {0} and {1} are words of the listing or of the rows after these
    {"očekává se {0}", "{0} expected", "očakáva sa {0}"},
    {"očekává se {0}, ale je tu {1}", "{0} expected, found {1}", "očakáva sa {0}, ale je tu {1}"},
    {"po {1} se očekává {0}", "{0} expected after {1}", "po {1} sa očakáva {0}"},
    {"{0} bez IF", "{0} without IF", "{0} bez IF"},
    {"{0} je vestavěná funkce", "{0} is a built-in function", "{0} je vstavaná funkcia"},
    {"neočekávaný znak {0}", "unexpected character {0}", "neočakávaný znak {0}"},
    {"neočekávaný znak s kódem {0}", "unexpected character code {0}", "neočakávaný znak s kódom {0}"},
    {"číslo {0} je mimo rozsah", "number {0} out of range", "číslo {0} je mimo rozsahu"},
    {"chybí uzavírací uvozovka", "closing quote missing", "chýba uzatváracia úvodzovka"},
    {"SOUND potřebuje 1 až 4 tóny, délku a sadu vln", "SOUND takes 1 to 4 notes, a duration and a wave set",
     "SOUND potrebuje 1 až 4 tóny, dĺžku a sadu vĺn"},
    {"TAB a SPC nemohou následovat po USING", "TAB and SPC cannot follow USING",
     "TAB a SPC nemôžu nasledovať po USING"},
    {"OPTION BASE připouští jen 0 nebo 1", "OPTION BASE takes 0 or 1", "OPTION BASE pripúšťa len 0 alebo 1"},
    {"více než {0} indexů", "more than {0} subscripts", "viac ako {0} indexov"},
    {"nesprávný počet argumentů funkce {0}", "wrong number of arguments to {0}",
     "nesprávny počet argumentov funkcie {0}"},
    {"příliš mnoho GOSUB na jednom řádku", "too many GOSUBs on one line", "príliš veľa GOSUB na jednom riadku"},
    // the things a syntax error names
    {"konec řádku", "end of line", "koniec riadku"},
    {"číslo", "number", "číslo"},
    {"řetězec", "string", "reťazec"},
    {"jméno", "name", "názov"},
    {"příkaz", "statement", "príkaz"},
    {"výraz", "expression", "výraz"},
    {"číslo řádku", "line number", "číslo riadku"},
    {"proměnná", "variable", "premenná"},
    {"jméno pole", "array name", "názov poľa"},
    {"jméno funkce", "function name", "názov funkcie"},
    {"jméno parametru", "parameter name", "názov parametra"},
    {"šestnáctková číslice", "hex digit", "šestnástková číslica"},
    {"osmičková číslice", "octal digit", "osmičková číslica"},
    {"\":\" nebo konec řádku", "\":\" or end of line", "\":\" alebo koniec riadku"},
    {"ELSE nebo konec řádku", "ELSE or end of line", "ELSE alebo koniec riadku"},
    {"GOTO nebo GOSUB", "GOTO or GOSUB", "GOTO alebo GOSUB"},
}};

const Row* rowOf(int id)
{
    if (id >= 0 && id < static_cast<int>(kTable.size()))
        return &kTable[static_cast<size_t>(id)];
    if (id >= kFirstAddedId && id < kFirstAddedId + static_cast<int>(kAdded.size()))
        return &kAdded[static_cast<size_t>(id - kFirstAddedId)];
    return nullptr;
}

constexpr size_t kBufferBytes = 255; // the resource buffer holds 256 bytes with the terminator

} // namespace

std::string TResourceLocalizer::GetString(int languagebase, int id)
{
    const Row* found = rowOf(id);
    if (!found)
        return {};
    const Row& row = *found;
    std::string_view text;
    switch (languagebase) {
    case kCzechBase: text = row.czech; break;
    case kEnglishBase: text = row.english; break;
    case kSlovakBase: text = row.slovak; break;
    default: return {};
    }
    std::string bytes = utf8ToCp1250(text);
    if (bytes.size() > kBufferBytes)
        bytes.resize(kBufferBytes);
    return bytes;
}

std::vector<LanguageEntry> TResourceLocalizer::GetLanguages()
{
    std::vector<LanguageEntry> languages;
    for (int base = kCzechBase;; base += 1000) {
        std::string name = GetString(base, 0);
        if (name.empty())
            break;
        languages.push_back({std::move(name), base});
    }
    return languages;
}

} // namespace tavena

/*
 * Flattens two role tables and some fixed lines into one list of strings, in the order in which
 * the roll shows them. Headings are looked up in the text table, names are taken as written, and
 * an empty string is a blank line that still occupies a row. The constructor does all the work, so
 * the localised headings and the version stay as they were at that moment.
 */
#include "game/menus/Credits.h"

namespace {

// A role heading from the text table, its people, and whether a blank line follows.
struct Role {
    const char* key;
    std::vector<const char*> names;
    // False for the last role of each table, so whatever is appended next follows without a gap.
    bool blankAfter;
};

const Role kMakers[] = {
    {"TXT__CREDITS_producer", {"Maren Holtvik"}, true},
    {"TXT__CREDITS_Creative_Director", {"Oskar Brenning"}, true},
    {"TXT__CREDITS_Game_Design", {"Lena Staaf"}, true},
    {"TXT__CREDITS_Lead_Programmer", {"Tomas Veikkola"}, true},
    {"TXT__CREDITS_Graphics", {"Ingrid Saltmark", "Jonas Aldervik", "Petra Ulvsund"}, true},
    {"TXT__CREDITS_Programming", {"Erik Moberget", "Sanna Kvarnlid"}, true},
    {"TXT__CREDITS_Level_Design", {"Nils Fjellborg", "Ylva Strandhem", "Karl Ekelund"}, true},
    {"TXT__CREDITS_PR_Marketing", {"Hedda Lindroos"}, true},
    {"TXT__CREDITS_Special_Thanks",
     {"Agnes Rosvall", "Bertil Hagmark", "Cecilia Norrby", "David Ljungsten", "Elsa Granqvist", "Filip Tornvall",
      "Greta Asplind", "Hugo Sandmark", "Irma Westerby", "Johan Bergfalk", "Klara Sjovik", "Ludvig Almquist",
      "Mira Dalhem", "Noah Frostby", "Olga Vintermo", "Pontus Lerdal"},
     false},
};

const Role kCoMakers[] = {
    {"TXT__CREDITS_Project_Lead_Producer", {"Rasmus Kolbeck"}, true},
    {"TXT__CREDITS_Creative_Director", {"Sigrid Alvenes"}, true},
    {"TXT__CREDITS_Junior_Producers", {"Tilda Markvall", "Ulf Brattli"}, true},
    {"TXT__CREDITS_Additional_QA", {"Vera Holmsjo", "Wilhelm Tjarnby"}, true},
    {"TXT__CREDITS_Publishing_Marketing", {"Xenia Rudholm"}, true},
    {"TXT__CREDITS_PR_Manager", {"Yngve Lovstad", "Zelda Askerud"}, false},
};

} // namespace

Credits::Credits() {
    auto text = [this](const char* key) { return services.getLocalizedString(key); };
    // Appends a half-open range of roles. One with three names and a blank gives five lines; the
    // whole second table gives 6 headings, 9 names and 5 blanks, 20 lines.
    auto roles = [this, &text](const Role* first, const Role* last) {
        for (const Role* r = first; r != last; ++r) {
            lines.push_back(text(r->key));
            lines.insert(lines.end(), r->names.begin(), r->names.end());
            if (r->blankAfter) lines.emplace_back();
        }
    };
    // The version is joined directly to the text, so any space between them must be in the
    // localised string.
    lines.push_back(text("TXT__CREDITS_Brindlemoor_v") + services.getAppVersion());
    lines.push_back(text("TXT__CREDITS_Made_By"));
    lines.push_back(text("TXT__CREDITS_Published_With"));
    lines.emplace_back();
    lines.push_back(text("TXT__CREDITS_Team"));
    lines.emplace_back();
    roles(std::begin(kMakers), std::end(kMakers));
    lines.emplace_back("The River Academy of Play");
    lines.emplace_back("Built with an open 2D toolkit");
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back("The Publishing Friends");
    lines.emplace_back();
    roles(std::begin(kCoMakers), std::end(kCoMakers));
}

std::string Credits::getLine(int i) const {
    // The test is made on the signed index, because a negative one would become huge in the cast
    // below. With an empty list each index fails it.
    if (i < 0 || i >= getNumLines()) return "";
    return lines[static_cast<size_t>(i)];
}

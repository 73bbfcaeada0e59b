/*
 * Holds the 95 help lines in French and draws those that fit below the box panel, starting from a
 * scroll position kept in p.help. drawHelpText moves that position, clears the area and fetches
 * each line through helpLine. For another language helpLine answers from tables that translateHelp
 * builds once, split again into 95 lines, so line numbers stay valid whatever the language. The
 * place and the font come from the box table and panelOption, which have to be set up before the
 * text is drawn.
 */
#include "screen/help_text.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.h"
#include "screen/box_names.h"
#include "state/program.h"

#ifndef LW_VERSION
#error "LW_VERSION is set by the build"
#endif

namespace lw {
namespace {

// The lines in code page 437 (0x10, 0x11, 0x1E and 0x1F are the arrow
// glyphs: right, left, up, down). Blank lines are one blank; lines 12 and 44
// begin with the blanks that carry on the line above.
constexpr const char* kHelp[kHelpLines] = {
    "Version " LW_VERSION "." " Utiliser les touches pg-up,pg-down pour faire d\x82" "filer ce texte.",
    "Cette d\x82monstration met en mouvement des ondes classiques (corde, ondes",
    "centrales et planes) \x85 la vitesse v par les seules formules de Lorentz.",
    "Toutes les ondes affich\x82" "es sont rigoureusement vraies.",
    "La mise \x85 vitesse v d'une onde, en m\x82" "canique classique, est un fait inconnu.",
    "Examiner attentivement la d\x82monstration pour voir certaines possibilit\x82s du",  // 5
    "programme. Pour stopper la d\x82mo., taper une touche. Pour la relancer taper A.",
    " ",
    "L'\x82" "cran anim\x82 est enroul\x82 de gauche \x85 droite.",
    "Chaque case \x85 cliquer avec la souris a son \x82quivalent au clavier. ",
    " ",  // 10
    "F1..F5 : choix \x82" "cran 1\xF8 clic, puis chgt de show avec clic droit ou  gauche",
    "                                                        sur le m\x88me bouton.",
    "0,...,9,a,b : choix d'une onde, avec le bouton gauche ",
    "              le bouton droit la marque avec *,utilis\x82 ensuite avec f .",
    "\x1E,\x1F : augmente, diminue la vitesse v .Idem pour la troisi\x8Ame onde. ",  // 15
    "\x11,\x10 : d\x82place l'origine relative or, marqu\x82" "e en rouge.",
    "k : pose, enl\x8Ave une seule horloge, celle sur l'unit\x82 rouge or .",
    "K : enl\x8Ave toutes les horloges, en pose un ensemble pr\x82" "d\x82" "fini .",
    "h : cache, montre les horloges pos\x82" "es.",
    "u : cache, montre les unit\x82s sous les horloges.",  // 20
    "z : le point rouge est pris comme origine des unit\x82s.",
    "g : l'observateur (classique) suit S1 sur l'unit\x82 rouge.",
    "D,d : augmente, diminue l'intervalle de temps entre les images.",
    "+,- : augmente, diminue le nombre de p\x82riodes ou demi-p\x82riodes visualis\x82" "es.",
    "r,R,m,M : permet d'ajuster la position des ondes sur l'\x82" "cran .",  // 25
    "s,S : cache, affiche une des ondes visualis\x82" "es (So ou S1).",
    "dly : d\x82lai suppl\x82mentaire (en ms) entre deux images.",
    "P,p : g\x8Ale l'\x82" "cran, les touches restent actives. A utiliser souvent.",
    "o : remet le temps t des origines rouges \x85 0, et les aligne.",
    "i : r\x82initialise temps vitesses et origines.",  // 30
    "F1..F5 : choix du mode graphique, puis du type d'animation.",
    "T : montre, cache un troisi\x8Ame syst\x8Ame (S2), et ajuste les positions en y.",
    "H : quand T actif, montre, cache S2. Ne modifie pas les positions en y.",
    "= : quand T est actif, fait S2=S1 , pour l'exp\x82rience des jumeaux.",
    "V,v : permet de modifier la vitesse de S2, idem avec la souris.",  // 35
    "<,>,& : montre,cache, les composantes des ondes stationnaires.",
    "f : construit une onde \x85 la souris. Pick-up prend l'onde marqu\x82" "e '*' . ",
    "F : autre choix de fonctions.",
    "Echap, ou bouton x tout \x85 droite (\x85 la souris) : quitter.",
    "c,C : clavier seulement, permet de changer de couleur.",  // 40
    "x,X,y,Y : modifient les amplitudes des ondes",
    "Si onde de compression, x,X modifient la fr\x82quence, y,Y l'amplitude",
    "n : onde plane. Un clic droit sur s,S,H redonne une des ondes centrales.",
    "                Touches , ; :  idem clic droit sur s,S,H ci-dessus.",
    "j,J : fait tourner l'onde plane. Active seulement si n active.",  // 45
    "A : clavier uniquement, relance le show automatique.",
    "I : clavier uniquement, lance le show 1/7 .",
    "B : clavier uniquement, cache le troisi\x8Ame syst\x8Ame si visible.",
    "N : clavier uniquement, affiche le groupe des 12 premi\x8Ares ondes.",
    "L : clavier uniquement, permet de passer au show suivant.",  // 50
    "Les touches I,B,N,L ne servent qu'au programme, en mode show automatique.",
    " ",
    "         Rappel : l'onde sur une corde et les formules de Lorentz.",
    "Les formules de Lorentz sont: x'=(x-vt)/b ; t'=(t-(vx)/c^2)/b .",
    "avec b=sqrt(1-v^2/c^2) ",  // 55
    "Toute onde transversale est donn\x82" "e par: y=f(ct-x)+g(ct+x) ,",
    "o\x97 f et g sont des fonctions arbitraires.",
    "y=f(ct'-x')+g(ct'+x') est toujours une onde sur la corde consid\x82r\x82" "e,",
    "c'est l'onde de d\x82part mise \x85 vitesse v . (-c<v<c) ",
    "<< car on a: ct'- x'= ((1+v/c)/b)(ct-x) , ct'+ x' =((1-v/c)/b)(ct+x)   >>",  // 60
    "Ici, les ondes transversales sont y=f(ct-x)-f(ct+x) , f p\x82riodique",
    "de p\x82riode p. x=k*p/2 (k entier) sont des points immobiles de l'onde.",
    "Dans l'onde mise \x85 vitesse v, les points immobiles pr\x82" "c\x82" "dents",
    "se d\x82placent \x85 vitesse v le long de la corde.",
    "Soit E l'\x82nergie totale du syst\x8Ame au repos. L'\x82nergie totale",  // 65
    "du syst\x8Ame \x85 vitesse v est alors E/b (w=mc^2) comme en relativit\x82,",
    " traditionnelle.(L'\x82nergie potentielle des extr\x8Amit\x82s est prise en compte)  ",
    " ",
    "Ce que montre la d\x82monstration :",
    "               - l'onde mise \x85 vitesse v est contract\x82" "e du facteur b ;",  // 70
    "               - ses points immobiles avancent \x85 la vitesse v ;",
    "               - les horloges de S1 donnent son temps local t' ;",
    "               - les ondes vont \x85 la vitesse c dans So comme dans S1 et S2.",
    " ",
    "Les sept shows :",  // 75
    " 1/7 : onde stationnaire sur une corde, vue dans So, S1 et S2.",
    " 2/7 : onde centrale vue le long d'une ligne passant par son centre.",
    " 3/7 : onde centrale ou plane sur une grille de points.",
    " 4/7 : onde de compression, ses cercles de noeuds.",
    " 5/7 : surface z(t)=x(t)+y(t), vue en projection.",  // 80
    " 6/7 : la grille de points en petite image.",
    " 7/7 : l'onde en niveaux de gris.",
    "Les horloges (k,K) donnent le temps local t' de chaque syst\x8Ame : deux",
    "horloges de S1 ne marquent pas la m\x88me heure au m\x88me instant t de So.",
    " ",  // 85
    "Contraction et temps local ne sont pas ajout\x82s aux ondes : ils d\x82" "coulent",
    "de y=f(ct'-x')+g(ct'+x') appliqu\x82 \x85 l'onde du syst\x8Ame au repos.",
    " ",
    "Historique des versions :",
    " 0.1 : couche de dessin et panneau des cases.",  // 90
    " 0.2 : mouvement des syst\x8Ames, shows de la corde et de la ligne (1/7, 2/7).",
    " 0.3 : structure du programme, les sept shows, envoi SDL des pixels chang\x82s.",
    " 0.4 : horloges et unit\x82s, choix des ondes, panneau des fonctions.",
    " 0.5 : ce texte d'aide, qui d\x82" "file avec pg-up et pg-down.",
};

// What follows the version on line 0, translated on its own so that a new
// version keeps the catalogs' entries.
constexpr std::string_view kVersionTail = " Utiliser les touches pg-up,pg-down pour faire d\x82" "filer ce texte.";
static_assert(std::string_view(kHelp[0]).ends_with(kVersionTail));

// Only a line of exactly one blank ends a paragraph; an empty string or several blanks would count
// as text.
constexpr bool isSeparator(const char* line) { return std::string_view(line) == " "; }

// The help text in one catalog's language. The catalogs translate line 0's
// tail and then each paragraph (the lines between two blank lines, joined by
// line ends) as a whole, so that a translation may say it in more or fewer
// lines; the text is then held to its 95 lines.
struct TranslatedHelp {
    std::vector<std::string> text;
    // Points into text, so it is filled only once text has its final size. Moving the struct keeps
    // the pointers valid, because the vector hands over its storage; a copy would still point into
    // the strings of the original.
    std::array<const char*, kHelpLines> lines{};
};

TranslatedHelp translateHelp(gfx::Language lang) {
    TranslatedHelp h;
    const std::string line0(kHelp[0]);
    const std::string tail(kVersionTail);
    h.text.push_back(line0.substr(0, line0.size() - tail.size()) + gfx::translate(lang, tail.c_str()));
    for (int k = 1; k < kHelpLines;) {
        if (isSeparator(kHelp[k])) {
            h.text.emplace_back(kHelp[k++]);
            continue;
        }
        // The joined text is what gets looked up, so a change to one line changes the key of its
        // whole paragraph and the catalogs' entries have to follow.
        std::string paragraph = kHelp[k++];
        while (k < kHelpLines && !isSeparator(kHelp[k])) paragraph += std::string("\n") + kHelp[k++];
        std::string_view rest = gfx::translate(lang, paragraph.c_str());
        for (;;) {
            // For two lines a and b, the first pass stores a and drops it with its line end; the
            // second finds no line end, stores the rest and leaves the loop. A paragraph therefore
            // gives at least one line.
            const std::size_t end = rest.find('\n');
            h.text.emplace_back(rest.substr(0, end));
            if (end == std::string_view::npos) break;
            rest.remove_prefix(end + 1);
        }
    }
    // A longer translation loses its last lines and a shorter one is filled up with blanks: 97
    // lines drop two, 93 gain two. This has to come before the pointers are taken, since resizing
    // can move the strings.
    h.text.resize(kHelpLines, " ");
    for (int k = 0; k < kHelpLines; ++k) h.lines[k] = h.text[k].c_str();
    return h;
}

}  // namespace

// k is not checked and must be from 0 to kHelpLines - 1.
const char* helpLine(int k) { return kHelp[k]; }

// The returned pointer stays valid until the program ends, as the original and the translated
// lines are both static.
const char* helpLine(gfx::Language lang, int k) {
    if (lang.isOriginal()) return kHelp[k];
    // Made once per catalog, the first time its language is asked for.
    static const std::vector<TranslatedHelp> translated = [] {
        std::vector<TranslatedHelp> all;
        // The first request for a translated language builds the texts of all the catalogs, in the
        // order of kCatalogs, so entry i here belongs to catalog i.
        for (int i = 0; i < gfx::kCatalogCount; ++i) all.push_back(translateHelp(gfx::Language{&gfx::kCatalogs[i]}));
        return all;
    }();
    return translated[lang.catalog - gfx::kCatalogs].lines[k];
}

// boxGeometry starts the panel 12 below the area, and three rows with two gaps of 2 take three
// heights plus 4; with p.screen.height as the area's height, 18 leaves 2 over. The box height is
// read from the table, so placeBoxes must have run for the current mode.
int helpTop(const Program& p) {
    return 3 * p.panel.boxes[kBoxWave0].h + p.screen.height + 18;
}

namespace {

// The last column the widest line of the text reaches, drawn whole from x = 0.
int textRight(const Program& p) {
    int widest = 0;
    // Goes over all the lines, not just those in view, so the width stays the same while the text
    // scrolls. One byte is one character cell, so strlen gives the cell count.
    for (int k = 0; k < kHelpLines; ++k)
        widest = std::max(widest, gfx::textWidth(p.screen.panelOption, static_cast<int>(std::strlen(helpLine(p.language, k)))));
    return widest - 1;
}

}  // namespace

// step is the number of lines to move on, negative to go back; 0 redraws at the kept position.
// drawBoxPanel sets the font and background of panelOption, so the panel is drawn first.
void drawHelpText(Program& p, int screenMode, int step) {
    ScreenState& s = p.screen;
    gfx::Context& scr = p.scr();
    const int y0 = helpTop(p);
    const BoxRec& b20 = p.panel.boxes[kBoxComponents];
    const int xr = b20.x + b20.w - 1;
    const int bottom = screenHeight(screenMode);

    // The clip box bounds only the clearing and is dropped right after, because the text may run
    // past xr. bottom is one past the last row, hence the - 1.
    scr.setClipBox(0, y0, xr, bottom - 1);
    scr.clearClipBox(s.windowBackground);
    scr.resetClipBox();
    // The mouse wheel scrolls the text where it stands: the cleared area and
    // every column a line of the text runs in, as far as the screen goes.
    p.gx.setWheelArea(gfx::Rect{0, y0, std::min(std::max(xr, textRight(p)), scr.width() - 1), bottom - 1});

    int& firstHelpLine = p.help.firstHelpLine;
    // Keeps the top line within the text: from 90 a step of 10 stops at 94, from 3 a step of -5
    // stops at 0.
    firstHelpLine = std::clamp(firstHelpLine + step, 0, kHelpLines - 1);

    // Whole lines from x = 0, not cut at the area's right edge.
    const int lh = gfx::textHeight(s.panelOption, 1);
    for (int k = firstHelpLine, y = y0; y < bottom && k < kHelpLines; ++k, y += lh) {
        const char* line = helpLine(p.language, k);
        gfx::drawString(scr, line, static_cast<int>(std::strlen(line)), 0, y, s.panelOption);
    }
}

}  // namespace lw

/*
 * Holds the interface texts in Italian and hands them out by number, translated on the way.
 * General texts and command prompts sit in two separate tables, each searched from the start. Str
 * serves the first table, while CommandHelp and CommandTooltip serve the two halves of an entry in
 * the second. Translation happens at each call and always before a text is split, so a translated
 * text must keep the line feeds of the Italian one. The tables are constant and nothing is cached.
 */
#include "resources/Strings.h"

#include <iterator>
#include <vector>

namespace qres {

namespace {

// One table row. The text is a string literal, so pointers to it stay valid for the whole run and
// are never freed.
struct Text {
    int id;
    const char* text;
};

// The Italian wording is also what Tr is given, so editing a text here changes what is looked up
// for the other languages. Marks such as %s, %d and %1 are returned unfilled, and a translation
// has to keep them.
constexpr Text kStrings[] = {
    {IDS_DOC_TEMPLATE,
     "Quadrelio\nSenzaNome\nSunDial\nSun Dial File (*.qdl)\n.qdl\nSunDialFile\nSunDial Document"},
    {IDS_APP_TITLE, "Quadrelio"},
    {IDS_SPLASH_LINE1, "calcolo e progetto di"},
    {IDS_PRODUCT_NAME, "Quadrelio"},
    {IDS_ABOUT_VERSION, "\"%s\" versione %d.%d"},
    {IDS_ABOUT_DISCLAIMER,
     "Pur essendo stato per quanto possibile verificato, non posso escludere che questo "
     "programma contenga ancora qualche errore. Declino peraltro ogni responsabilità per "
     "eventuali danni che possano derivarvi. Sarò inoltre grato a chi vorrà segnalarmi errori "
     "o inesattezze riscontrati.\r\n"},
    {IDS_MOUSE_COMMANDS,
     "Comandi del mouse :\r\n"
     "- tasto sinistro : sposta stilo e linee all'interno del quadrante\r\n"
     "- tasto destro   : seleziona le pagine da stampare o sposta il quadrante\r\n"
     "- doppio click sinistro   : azzera l'origine nel calcolo della distanza\r\n"
     "- rotella : ingrandisce o rimpicciolisce il quadrante\r\n"
     "\r\n"},
    {IDS_KEYBOARD_COMMANDS,
     "Comandi da tastiera :\r\n"
     "- tasto sinistra/destra/su/giù : sposta stilo e linee all'interno del quadrante.\r\n"
     "- tasto pagina sù / pagina giù : ingrandisce o rimpicciolisce il quadrante\r\n"
     "- tasto F : abilita/disabilita le linee orarie francesi\r\n"
     "- tasto B : abilita/disabilita le linee orarie babilonesi\r\n"
     "- tasto I : abilita/disabilita le linee orarie italiche\r\n"
     "- tasto C : abilita/disabilita le linee orarie italiche da campanile\r\n"
     "- tasto T : abilita/disabilita le linee orarie temporali\r\n"
     "- tasto R : abilita/disabilita le linee orarie crepuscolari\r\n"
     "- tasto L : abilita/disabilita le linee sotto l'orizzonte\r\n"
     "- tasto M : abilita/disabilita le linee delle mezz'ore\r\n"
     "- tasto E : abilita/disabilita la linea degli equinozi\r\n"
     "- tasto S : abilita/disabilita la linea dei solstizi\r\n"
     "- tasto A : abilita/disabilita altre linee diurne\r\n"
     "- tasto N : abilita/disabilita la lemniscata\r\n"
     "- tasto ESC : zoom di tutto il quadrante\r\n"
     "- tasto +/- : aumenta/diminuisce la lunghezza dello stilo"},
    {IDS_DEFINE_PARAMETERS, "Definire prima i parametri dell'orologio !"},
    {IDS_ERROR_CAPTION, "Errore"},
    {IDS_PREFERENCES, "Preferenze"},
    {IDS_RESTORE, "Ripristina"},
    {IDS_SAVE_CHANGES, "Salvare le modifiche a %1?"},
    {IDS_UNEXPECTED_FORMAT, "Formato file inatteso."},
    {IDS_CANNOT_OPEN, "Impossibile aprire il documento."},
    {IDS_CANNOT_SAVE, "Impossibile salvare il documento."},
    {IDS_ABOUT_TITLE, "Informazioni su Quadrelio"},
    {IDS_RECENT_MISSING, "Il file %1 non esiste più ed è stato tolto dall'elenco dei file recenti."},
    {IDS_OPEN_TITLE, "Apri"},
    {IDS_SAVE_TITLE, "Salva con nome"},
};

// Command prompts: the status-bar text, a line feed, the tooltip.
constexpr Text kPrompts[] = {
    {57600, "Imposta o modifica i parametri\nParametri"},
    {57601, "Apre un progetto esistente\nApri"},
    {57603, "Salva il progetto attivo\nSalva"},
    {57604, "Salva il progetto attivo con un nuovo nome\nSalva con nome"},
    {57606, "Cambia la stampante e le opzioni di stampa\nImposta stampante"},
    {57607, "Stampa il progetto attivo\nStampa"},
    {57609, "Visualizza le pagine intere\nAnteprima di stampa"},
    {57664, "Visualizza le informazioni sul programma, il numero di versione e le note legali\n"
            "Informazioni"},
    {57665, "Chiude l'applicazione e chiede di salvare il progetto\nEsci"},
    {59392, "Mostra o nasconde la barra degli strumenti\nBarra degli strumenti"},
    {59393, "Mostra o nasconde la barra di stato\nBarra di stato"},
    {32813, "Interfaccia in italiano\nItaliano"},
    {32812, "Interfaccia in inglese\nInglese"},
    {32815, "Interfaccia in ceco\nCeco"},
    {32832, "Interfaccia in portoghese (Brasile)\nPortoghese (Brasile)"},
    {32782, "Visualizza il file di help\nHelp"},
    {32809, "Mostra i comandi da tastiera e mouse\nTastiera e mouse"},
    {32781, "Mostra il progetto dello stilo\nProgetto dello stilo"},
    {32791, "Calcola la declinazione della parete\nCalcolo declinazione"},
    {32793, "Simula l'ombra dello stilo\nSimulazione"},
    {32800, "Calcolatrice di angoli e triangoli\nStrumenti di calcolo"},
    {32829, "Imposta le preferenze\nPreferenze"},
    {32835, "Gestisce la lista di località\nLocalità"},
    {32820, "Mostra tutto il quadrante\nZoom tutto il quadrante"},
    {32830, "Imposta il fattore di scala per la stampa 1:x\nImposta il fattore di scala"},
    {32816, "Visualizza la separazione su più pagine\nVisualizza multi-pagina"},
    {32817, "Stampa il quadrante su più pagine\nStampa multi-pagina"},
    {32801, "Esporta il grafico del quadrante in un file DXF\nEsporta DXF"},
    {32831, "Esporta il grafico del quadrante in un file PDF\nEsporta PDF"},
    {32819, "Esporta il grafico del quadrante in un file raster\nEsporta quadrante"},
    {32826, "Esporta il grafico cartesiano dell'illuminazione in un file raster\n"
            "Esporta grafico cartesiano"},
    {32827, "Esporta il grafico polare dell'illuminazione in un file raster\n"
            "Esporta grafico polare"},
    {32787, "Copia il grafico del quadrante nella clipboard\nCopia quadrante"},
    {32824, "Copia il grafico cartesiano dell'illuminazione nella clipboard\n"
            "Copia grafico cartesiano"},
    {32825, "Copia il grafico polare dell'illuminazione nella clipboard\nCopia grafico polare"},
    {32778, "Mostra la finestra della tabella ore francesi\nMostra tabella ore francesi"},
    {32779, "Mostra la finestra della tabella ore italiche\nMostra tabella ore italiche"},
    {32780, "Mostra la finestra della tabella ore babilonesi\nMostra tabella ore babilonesi"},
    {32798, "Mostra la finestra della tabella ore temporali\nMostra tabella ore temporali"},
    {32810, "Mostra la finestra della tabella ore crepuscolari\nMostra tabella ore crepuscolari"},
    {32836, "Mostra la finestra della tabella linee degli ascendenti\n"
            "Mostra tabella ascendenti"},
    {32837, "Mostra la finestra della tabella ore eclittiche\nMostra tabella ore eclittiche"},
    {32838, "Mostra la finestra della tabella linee azimut\nMostra tabella linee azimut"},
    {32839, "Mostra la finestra della tabella linee di elevazione\n"
            "Mostra tabella linee di elevazione"},
    {32784, "Copia la tabella delle ore francesi nella clipboard\nCopia francesi"},
    {32785, "Copia la tabella delle ore italiche nella clipboard\nCopia ore italiche"},
    {32786, "Copia la tabella delle ore babilonesi nella clipboard\nCopia babilonesi"},
    {32799, "Copia la tabella delle ore temporali nella clipboard\nCopia temporali"},
    {32811, "Copia la tabella delle ore crepuscolari nella clipboard\nCopia crepuscolari"},
    {32840, "Copia la tabella delle linee degli ascendenti nella clipboard\nCopia ascendenti"},
    {32841, "Copia la tabella delle ore eclittiche nella clipboard\nCopia eclittiche"},
    {32842, "Copia la tabella delle linee azimut nella clipboard\nCopia azimut"},
    {32843, "Copia la tabella delle linee di elevazione nella clipboard\nCopia elevazione"},
    {32788, "Mostra la finestra della tabella della lemniscata\nTabella Lemniscata"},
    {32789, "Copia la tabella della lemniscata nella clipboard\nCopia la lemniscata"},
    {32844, "Mostra la finestra della tabella della equazione del tempo\n"
            "Tabella equazione del tempo"},
    {32845, "Copia la tabella della EdT nella clipboard\nCopia la tabella EdT"},
    {32792, "Mostra le ore di illuminazione del quadrante su grafico cartesiano\n"
            "Illuminazione quadrante su grafico cartesiano"},
    {32802, "Mostra le ore di illuminazione del quadrante su grafico polare\n"
            "Illuminazione quadrante su grafico polare"},
};

// Linear search of the half-open range [begin, end). The rows need no sorting, and if an id stood
// twice the first row would win. An unknown id gives nullptr, which each caller has to handle.
const char* Find(const Text* begin, const Text* end, int id) {
    for (const Text* t = begin; t != end; ++t)
        if (t->id == id) return t->text;
    return nullptr;
}

// One half of a command's prompt: 0 for the status-bar text, any other value for the tooltip. For
// 57601 the untranslated prompt is "Apre un progetto esistente\nApri", so part 0 is the sentence
// and part 1 is "Apri". The id must have a prompt, since the result of CommandPrompt goes to Tr
// untested; CommandHelp and CommandTooltip check this first.
wxString Part(int id, int which) {
    const wxString prompt = Tr(CommandPrompt(id));
    const int nl = prompt.Find('\n');
    // Without a line feed the whole prompt is the status-bar text and the tooltip is empty.
    if (nl == wxNOT_FOUND) return which == 0 ? prompt : wxString();
    // The line feed itself belongs to neither half, hence the + 1.
    return which == 0 ? prompt.Left(nl) : prompt.Mid(nl + 1);
}

}  // namespace

// The untranslated text, never nullptr: an unknown id gives an empty string, so Str can pass the
// result on without a test. Command prompts are not found here, as only kStrings is searched.
const char* Italian(int id) {
    const char* text = Find(std::begin(kStrings), std::end(kStrings), id);
    return text ? text : "";
}

// Looks the text up and translates it again at each call, so a string already obtained does not
// follow a later change of language.
wxString Str(int id) { return Tr(Italian(id)); }

// The raw Italian prompt with both halves, or nullptr for a command that has none. Unlike Italian,
// it keeps that difference visible to its callers.
const char* CommandPrompt(int id) { return Find(std::begin(kPrompts), std::end(kPrompts), id); }

// The test keeps a null prompt from reaching Part. A command without a prompt is no error and
// simply has no help text.
wxString CommandHelp(int id) { return CommandPrompt(id) ? Part(id, 0) : wxString(); }
wxString CommandTooltip(int id) { return CommandPrompt(id) ? Part(id, 1) : wxString(); }

// Field `index`, counted from 0, of the document template text, whose fields are parted by line
// feeds. In the Italian text field 1 is "SenzaNome" and field 4 is ".qdl". The text is translated
// first, so a translation must keep the number and order of the fields.
wxString DocTemplateField(int index) {
    const wxString all = Str(IDS_DOC_TEMPLATE);
    int field = 0;
    size_t start = 0;
    // Runs one step past the last character, because the last field has no line feed after it and
    // the end of the text has to close it.
    for (size_t i = 0; i <= all.size(); ++i) {
        if (i == all.size() || all[i] == '\n') {
            // For index 1 the first line feed, at 9, closes field 0 and sets start to 10; the
            // next, at 19, closes field 1, and Mid(10, 9) gives "SenzaNome".
            if (field == index) return all.Mid(start, i - start);
            ++field;
            start = i + 1;
        }
    }
    // Reached for a negative index or one past the last field.
    return wxString();
}

}  // namespace qres

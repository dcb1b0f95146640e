// A small host: registers with the module, opens (or creates) a database file, maps a
// return, runs the children's calculations, saves, reopens the file and prints what it holds.
#include "base/EST99StErklAlternative.h"
#include "examples/host_args.h"
#include "base/EST99Stamm.h"
#include "base/EST99SteuerZahlung.h"
#include "estbase/src/e99kind.h"
#include "frame/quarvikdll.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The path used when the command line names no file; ParseHostArgs replaces it only with a single
// argument that does not start with '-'.
const char* const kDefaultPath = "quarvik99-example.db";
// The host's codes for the kind of calculation and of assessment (joint assessment).
const auto kBerechnungsArt = static_cast<EST_BERECHNUNGS_ART>(1);
// CreateSample stores both codes in the variant; Report reads them back from the variant, not from
// these constants, so an existing file keeps its own codes.
const auto kVeranlagungsArt = static_cast<EST_VERANLAGUNGS_ART>(1);

// ParseHostArgs calls this with stdout after --help and with stderr after a bad command line; %s
// shows the default path.
void Usage(FILE* out) {
    std::fprintf(out,
                 "usage: quarvik99-example [--help] [DATABASE]\n"
                 "\n"
                 "Opens DATABASE (default: %s in the current folder). A file that does not\n"
                 "exist yet is created with the master data of 1999 and a sample return with\n"
                 "three children and a tax payment. The children's own income, child\n"
                 "allowance, training allowance and childcare costs are computed and saved;\n"
                 "then the file is opened again and the amounts per child are printed.\n",
                 kDefaultPath);
}

// Prints which step failed on which file, together with the library's text for the result code and
// the database's last error. Returns 1 so callers can hand it straight back as the exit code.
int Fail(const char* what, const std::string& path, PtBase& db, PtResult r) {
    std::fprintf(stderr, "quarvik99-example: cannot %s %s: %s (%s)\n", what, path.c_str(), PtResultText(r),
                 db.LastError().c_str());
    return 1;
}

// The arguments come in reading order, but PtDate takes year, month and day, so D(10, 5, 1990)
// becomes PtDate(1990, 5, 10).
PtDate D(int day, int month, int year) {
    return PtDate(static_cast<int16_t>(year), static_cast<uint8_t>(month), static_cast<uint8_t>(day));
}

// Own-income records are made on request, like every pointer sub-object.
EST99EinnahmenDritter* Einnahmen(EST99Kind& kind, const char* member) {
    // m_bCreate set to 1 asks the child to create the record if it has none; the pointer is taken
    // from m_pResult after AnswerRequest returns.
    SteuParamsGetSubObject request;
    request.m_MemberName = member;
    request.m_bCreate = 1;
    kind.AnswerRequest(request);
    return static_cast<EST99EinnahmenDritter*>(request.m_pResult);
}

EST99Kind* NewChild(EST99StErklAlternative& variant, const char* name, PtDate born) {
    EST99Kind* kind = nullptr;
    // A nonzero result means the element was not made; the caller's if then skips that child.
    if (variant.m_objSetEST99Kind.CreateNewElement(kind, true, false) != 0) return nullptr;
    kind->m_Vorname = name;
    kind->m_Geburtstag = born;
    kind->m_KindschaftsVerhStpfl = 1;
    // All four income records are made at once because CreateSample writes through two of them
    // without a null check; the returned pointers are not needed here.
    for (const char* m : {"m_pobjEST99EinnahmenDritterInnerhZeitraum", "m_pobjEST99EinnahmenDritterAusserhZeitraum",
                          "m_pobjEST99EinnahmenABFBInnerhZeitraum", "m_pobjEST99EinnahmenABFBAusserhZeitraum"})
        Einnahmen(*kind, m);
    return kind;
}

// The master data of 1999 and a return with three children in different situations.
void CreateSample(PtBase& db) {
    EST99Stamm stamm(&db);
    // The master record is stored before it is named as root "stamm", the name FindRoots looks up
    // when the file is read again.
    stamm.Store(1, 0);
    db.SetRoot("stamm", stamm.GetObject());

    EST99StErklAlternative variant(&db);
    variant.m_BerechnungsArt = kBerechnungsArt;
    variant.m_VeranlagungsArt = kVeranlagungsArt;
    variant.m_StpflOrt = "Bonn";

    // A minor at home, in day care all year.
    if (EST99Kind* anna = NewChild(variant, "Anna", D(10, 5, 1990))) {
        // The chained assignment gives day care and household the same whole-year period.
        anna->m_KndBetDienstleistungenVon = anna->m_KndBetZumHaushaltVon = D(1, 1, 1999);
        anna->m_KndBetDienstleistungenBis = anna->m_KndBetZumHaushaltBis = D(31, 12, 1999);
        anna->m_KndBetAufwendungen = 3000;
    }
    // An adult in vocational training, living away from home, with wages and other income.
    if (EST99Kind* ben = NewChild(variant, "Ben", D(15, 5, 1979))) {
        ben->m_bBerufsausbildung = 1;
        ben->m_Weiterbildung1Von = D(1, 10, 1998);
        ben->m_Weiterbildung1Bis = D(30, 9, 2001);
        // Ben's wages go into the in-period income record, which exists because NewChild created
        // it.
        ben->m_pobjEST99EinnahmenDritterInnerhZeitraum->m_BruttoAL = 9000;
        ben->m_AufwandBAVon = ben->m_AuswaertigVon = D(1, 1, 1999);
        ben->m_AufwandBABis = ben->m_AuswaertigBis = D(31, 12, 1999);
        // Other income goes into the in-period record for the training allowance, kept apart from
        // the wages above.
        ben->m_pobjEST99EinnahmenABFBInnerhZeitraum->m_AndereEink = 5000;
    }
    // Born in June 1999, in day care from July.
    if (EST99Kind* clara = NewChild(variant, "Clara", D(15, 6, 1999))) {
        clara->m_KndBetDienstleistungenVon = D(1, 7, 1999);
        clara->m_KndBetDienstleistungenBis = D(31, 12, 1999);
        // The household period starts on the day of birth, while day care starts only in July.
        clara->m_KndBetZumHaushaltVon = D(15, 6, 1999);
        clara->m_KndBetZumHaushaltBis = D(31, 12, 1999);
        clara->m_KndBetAufwendungen = 1200;
    }
    EST99SteuerZahlung* payment = nullptr;
    // The payment is added only if the element could be made; otherwise the return is saved
    // without it.
    if (variant.m_objSetEST99SteuerZahlung.CreateNewElement(payment, true, false) == 0) {
        payment->m_FuerJahr = 1999;
        payment->m_Quartal = 1;
        payment->m_Betrag = 1500;
        payment->m_Bezeichnung = "Vorauszahlung I/1999";
        payment->m_ZahlDatum = D(10, 3, 1999);
    }
    // The variant is stored only after all children and the payment are added, then named as root
    // "return".
    variant.Store(1, 0);
    db.SetRoot("return", variant.GetObject());
}

std::vector<EST99Kind*> Children(EST99StErklAlternative& variant) {
    std::vector<EST99Kind*> children;
    // The elements are loaded first so that baseGet can walk them: position 0 absolute, then one
    // step at a time until a nonzero result or a null element ends the loop.
    variant.m_objSetEST99Kind.LoadAllObjects();
    EST99Kind* kind = nullptr;
    for (int r = variant.m_objSetEST99Kind.baseGet(kind, 0, SeekAbsolute); r == 0 && kind;
         r = variant.m_objSetEST99Kind.baseGet(kind, 1, SeekRelative))
        children.push_back(kind);
    return children;
}

// In the order the results build on each other: own income, child allowance, then the
// training allowance (which reads the share of the child allowance) and childcare.
void Calculate(EST99Stamm& stamm, EST99StErklAlternative& variant) {
    std::vector<EST99Kind*> children = Children(variant);
    for (EST99Kind* kind : children) kind->CalcEinnahmenDritter(0);
    variant.BerechneKFB(&stamm, 0);
    // The higher childcare cap goes to the first child with childcare, the lower one to each
    // further child.
    unsigned short firstCare = 1;
    for (EST99Kind* kind : children) {
        kind->CalculateABFB();
        kind->CalculateKinderbetreuungskosten(firstCare);
        // firstCare is cleared only once a child actually gets an amount above 0. In the sample,
        // if Anna's amount is above 0, Clara gets the lower cap; Ben has no childcare costs.
        if (kind->m_KndBetAufwendungenBeruecksichtigt > 0) firstCare = 0;
    }
}

// The two records the host named when it created the file.
struct Roots {
    // Raw records from the file's roots; Report and Run wrap them in the EST99Stamm and
    // EST99StErklAlternative maps.
    StProjektVj* stamm = nullptr;
    StSteuerErklaerungsAlternative* variant = nullptr;
};

bool FindRoots(PtBase& db, Roots& roots) {
    // dynamic_cast yields null both when a root is missing and when it holds a different record
    // type; both cases are reported below.
    roots.stamm = dynamic_cast<StProjektVj*>(db.GetRoot("stamm"));
    roots.variant = dynamic_cast<StSteuerErklaerungsAlternative*>(db.GetRoot("return"));
    if (!roots.stamm || !roots.variant)
        std::fprintf(stderr, "quarvik99-example: %s holds no return of this example\n", db.Path().c_str());
    return roots.stamm && roots.variant;
}

int Report(PtBase& db) {
    Roots roots;
    if (!FindRoots(db, roots)) return 1;
    EST99Stamm stamm(roots.stamm);
    EST99StErklAlternative variant(roots.variant);

    std::printf("Return from %s in %s, read back from the file\n\n", variant.m_StpflOrt.StrGet(), db.Path().c_str());
    std::printf("%-8s %-10s %6s %16s %14s %19s %10s\n", "child", "born", "months", "child allowance",
                "child benefit", "training allowance", "childcare");
    // Declared outside the loop, so the same array is passed to GetKindergeld for each child in
    // turn.
    unsigned short counters[12] = {};
    for (EST99Kind* kind : Children(variant)) {
        // Months in which the child allowance is due: one month flag at a time.
        int months = 0;
        for (int m = 0; m < 12; ++m) {
            // Only month m is flagged, so a nonzero flagged sum marks that month as one in which
            // the allowance is due.
            unsigned short flags[12] = {};
            flags[m] = 1;
            double flagged = 0;
            kind->GetKinderFreibetrag(&stamm, variant.m_BerechnungsArt, variant.m_VeranlagungsArt, 0, flagged, flags);
            if (flagged > 0) ++months;
        }
        // The overload without month flags gives the whole-year amount.
        double allowance = kind->GetKinderFreibetrag(&stamm, variant.m_BerechnungsArt, variant.m_VeranlagungsArt, 0);
        double firstTwo = 0;
        unsigned short marks[12] = {};
        double benefit =
            kind->GetKindergeld(counters, firstTwo, marks, variant.m_BerechnungsArt, variant.m_VeranlagungsArt);
        const PtDate& born = kind->m_Geburtstag;
        char date[16];
        // Formats as day, month and year, e.g. 10.05.1990.
        std::snprintf(date, sizeof date, "%02u.%02u.%04d", unsigned(born.day), unsigned(born.month), int(born.year));
        std::printf("%-8s %-10s %6d %16.2f %14.2f %19.2f %10.2f\n", kind->m_Vorname.StrGet(), date, months, allowance,
                    benefit, kind->m_ABFBAutomatisch, kind->m_KndBetAufwendungenBeruecksichtigt);
    }
    double paid = 0;
    EST99SteuerZahlung* payment = nullptr;
    // The printed count is GetNum, and it also includes any element that could not be read; only
    // elements that were read add to the sum.
    long payments = variant.m_objSetEST99SteuerZahlung.GetNum();
    for (long i = 0; i < payments; ++i)
        if (variant.m_objSetEST99SteuerZahlung.baseGet(payment, i, SeekAbsolute) == 0 && payment)
            paid += payment->m_Betrag;
    std::printf("\ntax payments: %ld, %.2f DM\n", payments, paid);
    return 0;
}

int Run(const std::string& path) {
    // Decided before opening: a missing file is created and filled, an existing one is only opened
    // and recalculated.
    const bool fresh = !std::filesystem::exists(path);
    {
        PtBase db;
        PtResult r = fresh ? db.Create(path) : db.Open(path);
        if (r != PtOk) return Fail(fresh ? "create" : "open", path, db, r);
        if (fresh) {
            CreateSample(db);
            if ((r = db.Commit()) != PtOk) return Fail("save", path, db, r);
            std::printf("created %s with the master data of 1999 and a sample return\n", path.c_str());
        }
        Roots roots;
        if (!FindRoots(db, roots)) return 1;
        {
            EST99Stamm stamm(roots.stamm);
            EST99StErklAlternative variant(roots.variant);
            Calculate(stamm, variant);
            // Store writes the computed values back into the records; Commit then saves them to
            // the file.
            variant.Store(1, 0);
        }
        if ((r = db.Commit()) != PtOk) return Fail("save", path, db, r);
        db.Close();
    }
    // A second database object reads the file read-only, so Report prints what was actually saved
    // and cannot change it.
    PtBase db;
    if (PtResult r = db.Open(path, PtOpenReadOnly); r != PtOk) return Fail("reopen", path, db, r);
    return Report(db);
}

}  // namespace

int main(int argc, char** argv) {
    std::string path = kDefaultPath;
    // A value of 0 or more means the command line asked to stop here, with that exit code.
    if (int rc = ParseHostArgs(argc, argv, path, Usage); rc >= 0) return rc;
    // InitDBDLL must come before any database use; since Run returns instead of exiting,
    // DeInitDBDLL runs also after a failure.
    InitDBDLL();
    int result = Run(path);
    DeInitDBDLL();
    return result;
}

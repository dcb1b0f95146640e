/*
 * Holds one year's tax parameters and tables and fills a new record with defaults. An included
 * list of member-pointer and value pairs sets the doubles, and four included row lists go through
 * Fill and CreateRows into the AGB, KBPB and two Ertragsanteil sets. ExchangeData maps the
 * parameters and six sets. Each of the four lookups borrows rows from a set with baseGet, gives
 * back with baseUnget the rows it passes over, and hands out the one it finds.
 */
#include "base/EST99Stamm.h"

namespace {

// Pairs a pointer to a double member with its default, so that one loop in WriteDefaults can set
// any of the members.
struct StammDefault {
    double EST99Stamm::*member;
    double value;
};
// One default row of the AGB table: a family status, an income threshold and the percentage that
// goes with them.
struct AGBRow {
    int familienstand;
    double gesamtbetrag;
    double prozentsatz;
};
struct KBPBRow {
    double grad;
    double pauschbetrag;
};
// An Ertragsanteil row covers jahreVon through jahreBis, and GetErtragsanteil includes both ends.
struct ErtragsanteilRow {
    int jahreVon;
    int jahreBis;
    double anteil;
};

#include "base/e99stammdefaults.inc"

void Fill(EST99SAGB& row, const AGBRow& v) {
    row.m_Familienstand = v.familienstand;
    row.m_GesamtbetragDerEinkuenfte = v.gesamtbetrag;
    row.m_Prozentsatz = v.prozentsatz;
}

void Fill(EST99SKBPB& row, const KBPBRow& v) {
    row.m_GradDerBehinderung = v.grad;
    row.m_BehindertenPauschbetrag = v.pauschbetrag;
}

void Fill(EST99SErtragsanteil& row, const ErtragsanteilRow& v) {
    row.m_JahreVon = v.jahreVon;
    row.m_JahreBis = v.jahreBis;
    row.m_Ertragsanteil = v.anteil;
    // Every default row of both Ertragsanteil tables gets m_Art 0.
    row.m_Art = 0;
}

// Each row is stored at once and handed to the set, which answers for it from then on.
template <class Row, class Values, size_t N>
void CreateRows(PtBase* db, MapSet& set, const Values (&rows)[N]) {
    for (const Values& v : rows) {
        Row* row = new Row(db);
        Fill(*row, v);
        // Store runs before Append, so the set receives a row that is already stored.
        row->Store(1, 0);
        set.Append(row);
        row->Forget();
    }
}

}  // namespace

EST99Stamm::EST99Stamm(PtBase* db) : ContractMap(new StProjektVj(db)) {
    // Init runs first; then the defaults go into the members and the new rows into the sets.
    Init();
    WriteDefaults(db);
}

// An existing record keeps its stored values, and no defaults or rows are written.
EST99Stamm::EST99Stamm(StProjektVj* record) : ContractMap(record) { Init(); }

EST99Stamm::~EST99Stamm() { Destroy(); }

void EST99Stamm::WriteDefaults(PtBase* db) {
    // The included list decides which doubles get a default; members not in it keep the 0 from
    // their initialisers.
    for (const StammDefault& d : kStammDefaults) this->*d.member = d.value;
    CreateRows<EST99SAGB>(db, m_objSetEST99SAGB, kAGBRows);
    CreateRows<EST99SKBPB>(db, m_objSetEST99SKBPB, kKBPBRows);
    // Both Ertragsanteil sets use the same row type, each filled from its own row list.
    CreateRows<EST99SErtragsanteil>(db, m_objSetEST99SErtragsanteilLeibR, kLeibRentenRows);
    CreateRows<EST99SErtragsanteil>(db, m_objSetEST99SErtragsanteilAbgekLeibR, kAbgekLeibRentenRows);
}

int EST99Stamm::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    // WriteDefaults creates no rows for the SLaenderDrittelung and SKiSt sets that are mapped
    // below.
    m.Betrag("m_EST1ASpenden10vH", 0, m_EST1ASpenden10vH);
    m.Betrag("m_EST1ASpenden5vH", 1, m_EST1ASpenden5vH);
    m.Betrag("m_VPauschale", 2, m_VPauschale);
    m.Betrag("m_NArbeitskleidung", 3, m_NArbeitskleidung);
    m.Betrag("m_NKtoGebuehr", 4, m_NKtoGebuehr);
    m.Betrag("m_KinderFB", 5, m_KinderFB);
    m.Betrag("m_KappBetragBerufsAusb12a", 6, m_KappBetragBerufsAusb12a);
    m.Betrag("m_HinterbliebenerPB", 7, m_HinterbliebenerPB);
    m.Betrag("m_PBstaendighilflos", 8, m_PBstaendighilflos);
    m.Betrag("m_ErwerbsbezKuerzung", 9, m_ErwerbsbezKuerzung);
    m.Betrag("m_ErwerbsbezMaxBetrag", 10, m_ErwerbsbezMaxBetrag);
    m.Betrag("m_ErwerbsbezGrundbetrag", 11, m_ErwerbsbezGrundbetrag);
    m.Betrag("m_ErwerbsbezuegezvEUntergrenze", 12, m_ErwerbsbezuegezvEUntergrenze);
    m.Betrag("m_ErwerbsbezuegezvEKleiner", 13, m_ErwerbsbezuegezvEKleiner);
    m.Betrag("m_VGFreigrenzeAelter55Jahre", 14, m_VGFreigrenzeAelter55Jahre);
    m.Betrag("m_VGFreigrenze", 15, m_VGFreigrenze);
    m.Betrag("m_VGFreibetragAelter55Jahre", 16, m_VGFreibetragAelter55Jahre);
    m.Betrag("m_VGFreibetragSonstiger", 17, m_VGFreibetragSonstiger);
    m.Betrag("m_Berlinpraeferenz", 18, m_Berlinpraeferenz);
    m.Betrag("m_BausparkassenAnsatz", 19, m_BausparkassenAnsatz);
    m.Betrag("m_VorsorgepauschaleGekuerzt", 20, m_VorsorgepauschaleGekuerzt);
    m.Betrag("m_VorsorgepauschaleUngekuerzt", 21, m_VorsorgepauschaleUngekuerzt);
    m.Betrag("m_Vorwegabzug", 22, m_Vorwegabzug);
    m.Betrag("m_EinkommensgrenzeFBLundF", 23, m_EinkommensgrenzeFBLundF);
    m.Betrag("m_FreibetragLundF", 24, m_FreibetragLundF);
    m.Betrag("m_Altersentlastungsbetrag", 25, m_Altersentlastungsbetrag);
    m.Betrag("m_WaehlervereinigungBegrenzung", 26, m_WaehlervereinigungBegrenzung);
    m.Betrag("m_SpendenBegrenzung", 27, m_SpendenBegrenzung);
    m.Betrag("m_SonderausgabenPB", 28, m_SonderausgabenPB);
    m.Betrag("m_WKoPBSonstigeEinkuenfte", 29, m_WKoPBSonstigeEinkuenfte);
    m.Betrag("m_SparerFB", 30, m_SparerFB);
    m.Betrag("m_WKoPBKapitalvermoegen", 31, m_WKoPBKapitalvermoegen);
    m.Betrag("m_Tarifbegrenzung32c", 32, m_Tarifbegrenzung32c);
    m.Betrag("m_SchuldzinsenAbzugMax", 33, m_SchuldzinsenAbzugMax);
    m.Betrag("m_VerpflPBDoppelteHaushaltAusl", 34, m_VerpflPBDoppelteHaushaltAusl);
    m.Betrag("m_VerpflPBDoppelteHaushaltInland", 35, m_VerpflPBDoppelteHaushaltInland);
    m.Betrag("m_VersorgungsFreibetrag", 36, m_VersorgungsFreibetrag);
    m.Betrag("m_Baukindergeld1000DM", 37, m_Baukindergeld1000DM);
    m.Betrag("m_Baukindergeld750DM", 38, m_Baukindergeld750DM);
    m.Betrag("m_Baukindergeld600DM", 39, m_Baukindergeld600DM);
    m.Betrag("m_VLMaximalBeguenstigt", 40, m_VLMaximalBeguenstigt);
    m.Betrag("m_ArbeitnehmerPauschbetrag", 41, m_ArbeitnehmerPauschbetrag);
    m.Betrag("m_HoechstbetragRealsplitting", 42, m_HoechstbetragRealsplitting);
    m.Betrag("m_KappBetragBerufsAusb", 43, m_KappBetragBerufsAusb);
    m.Prozent("m_SolidaritaetszuschlagvH", 0, m_SolidaritaetszuschlagvH);
    m.Prozent("m_VerpflPBDoppelteHaushaltAuslvH", 1, m_VerpflPBDoppelteHaushaltAuslvH);
    m.Prozent("m_VerpflPBDoppelteHaushaltInlvH", 2, m_VerpflPBDoppelteHaushaltInlvH);
    m.Prozent("m_VersorgungsFreibetragProzent", 3, m_VersorgungsFreibetragProzent);
    m.Prozent("m_VLProzentsatz", 4, m_VLProzentsatz);
    m.Set("m_objSetEST99SErtragsanteilAbgekLeibR", 0, m_objSetEST99SErtragsanteilAbgekLeibR, "EST99SErtragsanteilSet");
    m.Set("m_objSetEST99SErtragsanteilLeibR", 1, m_objSetEST99SErtragsanteilLeibR, "EST99SErtragsanteilSet");
    m.Set("m_objSetEST99SKBPB", 2, m_objSetEST99SKBPB, "EST99SKBPBSet");
    m.Set("m_objSetEST99SLaenderDrittelung", 3, m_objSetEST99SLaenderDrittelung, "EST99SLaenderDrittelungSet");
    m.Set("m_objSetEST99SAGB", 4, m_objSetEST99SAGB, "EST99SAGBSet");
    m.Set("m_objSetEST99SKiSt", 5, m_objSetEST99SKiSt, "EST99SKiStSet");
    return m.Result();
}

// --- lookups

int EST99Stamm::GetAussergewBelastung(EST99SAGB*& out, double income, int familienstand) {
    // Narrows the AGB rows to the given family status and sorts them by threshold, lowest first,
    // into a local result set.
    MapQuery query;
    query.SortBy(PtString("m_GesamtbetragDerEinkuenfte"), SortAscending);
    query.SetEQ(PtString("m_Familienstand"), familienstand);
    EST99SAGBDSet rows;
    out = nullptr;  // never a row of the result set that is gone when this returns -1
    if (m_objSetEST99SAGB.Query(&query, &rows) != 0) return -1;
    FormularDimensionMapBase* e = nullptr;
    // Walks the sorted rows from the highest threshold downwards, so the first match is the
    // highest threshold the income exceeds. With thresholds 0, 30000 and 100000, an income of
    // 50000 gives the 30000 row and an income of 20000 gives the 0 row.
    for (int r = rows.baseGet(e, 0, SeekFromEnd); r == 0 && e; r = rows.baseGet(e, -1, SeekRelative)) {
        auto* row = static_cast<EST99SAGB*>(e);
        const double threshold = row->m_GesamtbetragDerEinkuenfte;
        // An income of 0 or below matches only a threshold of exactly 0. A positive income must
        // lie strictly above the threshold, so an income of 30000 takes the 0 row, not the 30000
        // row.
        if (income > 0 ? income > threshold : threshold == 0) {
            out = row;
            return 0;
        }
        // Rows passed over go back to the set; the row handed out is kept.
        rows.baseUnget(e);
    }
    return -1;
}

int EST99Stamm::GetErtragsanteil(EST99SErtragsanteil*& out, int years, unsigned short leibrente) {
    EST99SErtragsanteilSet& table = leibrente ? m_objSetEST99SErtragsanteilLeibR : m_objSetEST99SErtragsanteilAbgekLeibR;
    FormularDimensionMapBase* e = nullptr;
    // Rows may overlap: the first one in stored order wins.
    for (int r = table.baseGet(e, 0, SeekAbsolute); r == 0 && e; r = table.baseGet(e, 1, SeekRelative)) {
        auto* row = static_cast<EST99SErtragsanteil*>(e);
        // Both bounds count: with rows for 1 to 5 and 5 to 10 years, 5 years take the first row
        // and 6 years take the second.
        if (row->m_JahreVon <= years && years <= row->m_JahreBis) {
            out = row;
            return 0;
        }
        table.baseUnget(e);
    }
    out = nullptr;
    return -1;
}

int EST99Stamm::GetKirchensteuer(EST99SKiSt*& out, const PtString& land) {
    FormularDimensionMapBase* e = nullptr;
    // The loop runs while the get succeeds; a null element goes straight to the next get without
    // being handed back.
    for (int r = m_objSetEST99SKiSt.baseGet(e, 0, SeekAbsolute); r == 0;
         r = m_objSetEST99SKiSt.baseGet(e, 1, SeekRelative)) {
        if (!e) continue;
        auto* row = static_cast<EST99SKiSt*>(e);
        if (row->m_Land == land) {
            out = row;
            // Unlike the other lookups, this one calls Remember on the found row before handing it
            // out.
            row->Remember();
            return 0;
        }
        m_objSetEST99SKiSt.baseUnget(e);
    }
    return -1;
}

int EST99Stamm::GetKirchgeld(EST99SKirchgeld*& out, EST99SKiSt* land, double amount) {
    out = nullptr;
    if (!land) return -1;  // no state row, no brackets to search
    MapQuery query;
    query.SortBy(PtString("m_Grenzbetrag"), SortAscending);
    EST99SKirchgeldDSet rows;
    // Searches only the brackets of the given state, sorted by bound from the lowest up.
    if (land->m_objSetEST99SKirchgeld.Query(&query, &rows) != 0) return -1;
    const long n = rows.GetNum();
    if (n == 0) return 0;
    FormularDimensionMapBase* e = nullptr;
    for (long i = 0; i < n; ++i) {
        // Each row is fetched by absolute index, and a failed get or a null element is passed
        // over. With bounds 4000, 8000 and 12000, an amount of 8000 gives the 12000 bracket,
        // because the bound must lie strictly above the amount.
        if (rows.baseGet(e, i, SeekAbsolute) != 0 || !e) continue;
        auto* row = static_cast<EST99SKirchgeld*>(e);
        if (row->m_Grenzbetrag > amount) {
            out = row;
            return 0;
        }
        rows.baseUnget(e);
    }
    // Above every bound: the bracket with the highest one.
    if (rows.baseGet(e, 0, SeekFromEnd) != 0 || !e) return -1;
    // After the ascending sort, the last row holds the highest bound, so an amount of 15000 with
    // bounds up to 12000 ends up here.
    out = static_cast<EST99SKirchgeld*>(e);
    return 0;
}

/*
 * Maps the self-employment section of Anlage GSE onto a stored form record and decides when the
 * section counts as empty. ExchangeData binds each member to a typed slot and attaches the two
 * per-person income records as sub-records. IsEmpty reads those same members and asks each
 * sub-record, skipping any that is still null.
 */
#include "forms/income/EST99GSESelbstArbeit.h"

// The database form builds a new record and the other wraps one already given; both then run Init.
EST99GSESelbstArbeit::EST99GSESelbstArbeit(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99GSESelbstArbeit::EST99GSESelbstArbeit(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99GSESelbstArbeit::~EST99GSESelbstArbeit() { Destroy(); }

int EST99GSESelbstArbeit::ExchangeData(StDataExchange* x) {
    // Integer and flag members take indices from one run (0, 4, 5, 8 to 12), while amounts, texts
    // and pointers each count from 0 on their own.
    Members m(this, x);
    m.UShort("m_bErwerbUnter2", 0, m_bErwerbUnter2);
    m.Int("m_ZahlDerTage", 4, m_ZahlDerTage);
    m.Int("m_Entfernung", 5, m_Entfernung);
    m.Int("m_AnzahlKfZ", 8, m_AnzahlKfZ);
    m.Int("m_AnzahlKfZPrivat", 9, m_AnzahlKfZPrivat);
    m.Int("m_ZahlDerPrivatnutzer", 10, m_ZahlDerPrivatnutzer);
    m.UShort("m_bFahrtenbuch", 11, m_bFahrtenbuch);
    m.UShort("m_b1Prozent", 12, m_b1Prozent);
    m.Betrag("m_BAGemindertUm", 0, m_BAGemindertUm);
    m.Betrag("m_PrivatGebuchterTeil", 1, m_PrivatGebuchterTeil);
    m.Betrag("m_AufwandsentschSteuerfrei", 2, m_AufwandsentschSteuerfrei);
    m.Betrag("m_AufwandsentschGesamtbetrag", 3, m_AufwandsentschGesamtbetrag);
    m.Betrag("m_Listenpreis", 4, m_Listenpreis);
    m.Text("m_FreiberuflTaetigkeit2", 0, m_FreiberuflTaetigkeit2);
    m.Text("m_Beteiligung2", 1, m_Beteiligung2);
    m.Text("m_GesonderterFeststellung2", 2, m_GesonderterFeststellung2);
    m.Text("m_WeitereBeteiligungen2", 3, m_WeitereBeteiligungen2);
    m.Text("m_TaetigAls2", 4, m_TaetigAls2);
    m.Text("m_WeitereTaetigkeiten2", 5, m_WeitereTaetigkeiten2);
    m.Text("m_FreiberuflTaetigkeit", 6, m_FreiberuflTaetigkeit);
    m.Text("m_GesonderterFeststellung", 7, m_GesonderterFeststellung);
    m.Text("m_Beteiligung", 8, m_Beteiligung);
    m.Text("m_WeitereBeteiligungen", 9, m_WeitereBeteiligungen);
    m.Text("m_TaetigAls", 10, m_TaetigAls);
    m.Text("m_WeitereTaetigkeiten", 11, m_WeitereTaetigkeiten);
    m.Text("m_AufwandsentschEnthaltenZeile", 12, m_AufwandsentschEnthaltenZeile);
    m.Text("m_Aufwandsentschaedigung", 13, m_Aufwandsentschaedigung);
    // The spouse's record sits at pointer index 0 and the taxpayer's at 1, the reverse of their
    // order in the class.
    m.Pointer("m_pobjEST99GSEEinkSelbstArbeit_Ehegatte", 0, m_pobjEST99GSEEinkSelbstArbeit_Ehegatte,
              "EST99GSEEinkSelbstArbeit");
    m.Pointer("m_pobjEST99GSEEinkSelbstArbeit_Stpfl", 1, m_pobjEST99GSEEinkSelbstArbeit_Stpfl,
              "EST99GSEEinkSelbstArbeit");
    return m.Result();
}

int EST99GSESelbstArbeit::IsEmpty() {
    // A null sub-record counts as empty, so without mapped income records the section's own
    // members decide alone.
    if (m_pobjEST99GSEEinkSelbstArbeit_Stpfl && !m_pobjEST99GSEEinkSelbstArbeit_Stpfl->IsEmpty()) return 0;
    if (m_pobjEST99GSEEinkSelbstArbeit_Ehegatte && !m_pobjEST99GSEEinkSelbstArbeit_Ehegatte->IsEmpty()) return 0;
    // Amounts are compared exactly: -0.0 counts as zero, while 0.01 or a value that is no number
    // counts as content.
    if (m_Entfernung != 0 || m_ZahlDerTage != 0) return 0;
    if (m_Aufwandsentschaedigung.Len() != 0) return 0;
    if (m_AufwandsentschGesamtbetrag != 0.0 || m_AufwandsentschSteuerfrei != 0.0) return 0;
    // Each of the thirteen descriptive texts is tested, and the first with any length ends the
    // search.
    for (const PtString* t : {&m_AufwandsentschEnthaltenZeile, &m_WeitereTaetigkeiten, &m_TaetigAls,
                              &m_WeitereBeteiligungen, &m_Beteiligung, &m_GesonderterFeststellung,
                              &m_FreiberuflTaetigkeit, &m_WeitereTaetigkeiten2, &m_TaetigAls2,
                              &m_WeitereBeteiligungen2, &m_GesonderterFeststellung2, &m_Beteiligung2,
                              &m_FreiberuflTaetigkeit2})
        if (t->Len() != 0) return 0;
    if (m_PrivatGebuchterTeil != 0.0 || m_BAGemindertUm != 0.0) return 0;
    // Reached only when everything above is blank; any non-zero flag, not just 1, then makes the
    // section non-empty.
    return m_bErwerbUnter2 == 0 ? 1 : 0;
}

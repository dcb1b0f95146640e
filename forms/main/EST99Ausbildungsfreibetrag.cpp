/*
 * Maps one training-allowance row, giving a new row defaults for a full year at 100 per cent. It
 * binds the row's dates, texts and amounts, the child, and the child's two income records.
 */
#include "forms/main/EST99Ausbildungsfreibetrag.h"

// A new row gets a reference-dimension record, unlike the plain dimension record the other
// constructor takes.
EST99Ausbildungsfreibetrag::EST99Ausbildungsfreibetrag(PtBase* db)
    : ContractMap(new StFormularVerweisDimension(db), 0, 0) {
    Init();
    // Day and month only: the year stays as loaded.
    m_AufwandBAVon.month = 1;
    m_AufwandBAVon.day = 1;
    m_AufwandBABis.month = 12;
    m_AufwandBABis.day = 31;
    m_FreibetragAnzusetzenMit = 100.0;
}

EST99Ausbildungsfreibetrag::EST99Ausbildungsfreibetrag(StFormularDimension* record, int)
    : ContractMap(record, 1, 0) {
    Init();
}

EST99Ausbildungsfreibetrag::~EST99Ausbildungsfreibetrag() { Destroy(); }

int EST99Ausbildungsfreibetrag::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_verheiratet", 0, m_verheiratet);
    m.Betrag("m_FreibetragManuell", 0, m_FreibetragManuell);
    m.Betrag("m_FreibetragAutomatisch", 1, m_FreibetragAutomatisch);
    m.Prozent("m_FreibetragAnzusetzenMit", 0, m_FreibetragAnzusetzenMit);
    m.Text("m_Notiz", 0, m_Notiz);
    m.Text("m_AuswaertigAnschriftKind", 1, m_AuswaertigAnschriftKind);
    m.Date("m_AufwandBABis", 0, m_AufwandBABis);
    m.Date("m_AufwandBAVon", 1, m_AufwandBAVon);
    m.Date("m_AuswaertigBis", 2, m_AuswaertigBis);
    m.Date("m_AuswaertigVon", 3, m_AuswaertigVon);
    // The child is bound on demand at slot 0, ahead of the two income records at pointer slots 1
    // and 2.
    m.OnDemand("m_pobjEST99Kind", 0, m_pobjEST99Kind, "EST99Kind");
    m.Pointer("m_pobjEST99EinnahmenDritterAusserhZeitraum", 1, m_pobjEST99EinnahmenDritterAusserhZeitraum,
              "EST99EinnahmenDritter");
    m.Pointer("m_pobjEST99EinnahmenDritterInnerhZeitraum", 2, m_pobjEST99EinnahmenDritterInnerhZeitraum,
              "EST99EinnahmenDritter");
    return m.Result();
}

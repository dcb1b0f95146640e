/*
 * Binds the two records of Anlage K to stored fields. EST99K holds the applicant's name, address
 * and birth date plus a pointer to the consenting person's sub-record. EST99KZustimmender holds
 * that person's data, yes/no flags, dates and two reference sets of children. Neither class
 * calculates anything: each ExchangeData names every field with its kind and stored index and
 * returns the Members result.
 */
#include "estbase/src/EST99K.h"

// The consenting person is built on a StFormularVerweisDimension, the record kind whose entries
// can carry the two child reference sets exchanged below.
EST99KZustimmender::EST99KZustimmender(PtBase* db) : ContractMap(new StFormularVerweisDimension(db), 0, 0) {
    Init();
}

EST99KZustimmender::EST99KZustimmender(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

EST99KZustimmender::~EST99KZustimmender() { Destroy(); }

int EST99KZustimmender::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.UShort("m_AenderungFuerFolgeJahreJaNein", 0, m_AenderungFuerFolgeJahreJaNein);
    m.UShort("m_AenderungZuordnung", 1, m_AenderungZuordnung);
    m.UShort("m_ZustimmungFuerFolgeJahreJaNein", 2, m_ZustimmungFuerFolgeJahreJaNein);
    m.UShort("m_UebertragungZugestimmt", 3, m_UebertragungZugestimmt);
    m.UShort("m_UebertragungZugestimmtGross", 4, m_UebertragungZugestimmtGross);
    m.UShort("m_AenderungZuordnungGross", 5, m_AenderungZuordnungGross);
    m.Text("m_FAStNrZustimmender", 0, m_FAStNrZustimmender);
    m.Text("m_AnschriftZustimmender", 1, m_AnschriftZustimmender);
    m.Text("m_NameZustimmender", 2, m_NameZustimmender);
    m.Date("m_DatumUnterschrift", 0, m_DatumUnterschrift);
    m.Date("m_GeburtsdatumZustimmender", 1, m_GeburtsdatumZustimmender);
    // The assignment set is stored at RefSet index 0 and the transfer set at index 1, the reverse
    // of their declaration order in the class. Both name EST99KindQSet as the type of their
    // elements, so swapping the indices would load each child list into the other set.
    m.RefSet("m_objSetEST99KindZuordnung", 0, m_objSetEST99KindZuordnung, "EST99KindQSet");
    m.RefSet("m_objSetEST99KindUebertragung", 1, m_objSetEST99KindUebertragung, "EST99KindQSet");
    return m.Result();
}

EST99K::EST99K(PtBase* db) : ContractMap(new StFormular(db), 0) { Init(); }

EST99K::EST99K(StFormular* record) : ContractMap(record, 1) { Init(); }

EST99K::~EST99K() { Destroy(); }

int EST99K::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Text("m_AnschriftAntragsteller", 0, m_AnschriftAntragsteller);
    m.Text("m_NameAntragsteller", 1, m_NameAntragsteller);
    m.Date("m_GeburtsdatumAntragsteller", 0, m_GeburtsdatumAntragsteller);
    m.Pointer("m_pobjEST99KZustimmender", 0, m_pobjEST99KZustimmender, "EST99KZustimmender");
    return m.Result();
}

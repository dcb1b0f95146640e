/*
 * Holds a depreciable asset's dates, method, useful life and residential use, together with its
 * set of value-development records. It loads and exchanges them, and it sums the AfA of one
 * calendar year over the records of that year. CalcAfAWerte recomputes each matching record from
 * this asset before reading its amount, so the sum always reflects the asset's current data.
 */
#include "forms/property/EST99Wirtschaftsgut.h"

#include "forms/property/PropertyHelpers.h"

EST99Wirtschaftsgut::EST99Wirtschaftsgut(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) { Init(); }

EST99Wirtschaftsgut::EST99Wirtschaftsgut(StFormularDimension* record, int existing)
    : ContractMap(record, existing, 0) {
    Init();
}

EST99Wirtschaftsgut::~EST99Wirtschaftsgut() { Destroy(); }

void EST99Wirtschaftsgut::Init() {
    ContractMap::Init();
    // Defaults apply only to a new record; a loaded one keeps its stored method, type and use.
    if (IsNew()) {
        m_AfAMethode = 0;
        m_AfATyp = 0;
        m_DientWohnzwecken = 0;
    }
}

int EST99Wirtschaftsgut::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_Nutzungsdauer", 0, m_Nutzungsdauer);
    m.Int("m_AfAMethode", 1, m_AfAMethode);
    m.Int("m_AfATyp", 2, m_AfATyp);
    m.Int("m_DientWohnzwecken", 3, m_DientWohnzwecken);
    m.Text("m_Bezeichnung", 0, m_Bezeichnung);
    m.Date("m_VerkauftDatum", 0, m_VerkauftDatum);
    m.Date("m_FertigstellungsDatum", 1, m_FertigstellungsDatum);
    m.Date("m_AnschaffungsDatum", 2, m_AnschaffungsDatum);
    m.Date("m_KaufVertrag", 3, m_KaufVertrag);
    m.Date("m_BauBeginn", 4, m_BauBeginn);
    m.Date("m_BauAntrag", 5, m_BauAntrag);
    m.Set("m_objSetEST99WertEntwicklung", 0, m_objSetEST99WertEntwicklung, "EST99WertEntwicklungSet");
    return m.Result();
}

// Only the six dates count: useful life, method and description do not make the asset non-empty.
int EST99Wirtschaftsgut::IsEmpty() {
    for (const PtDate* d : {&m_VerkauftDatum, &m_FertigstellungsDatum, &m_AnschaffungsDatum, &m_KaufVertrag,
                            &m_BauBeginn, &m_BauAntrag})
        if (d->year != 0) return 0;
    return 1;
}

double EST99Wirtschaftsgut::CalcAfAWerte(short year) {
    double sum = 0.0;
    const long n = m_objSetEST99WertEntwicklung.GetNum();
    for (long i = 0; i < n; ++i) {
        EST99WertEntwicklung* record = nullptr;
        // The first failed take ends the walk, and the sum gathered so far is returned.
        if (TakeElement(m_objSetEST99WertEntwicklung, record, i, SeekAbsolute) != 0) break;
        // A null record is skipped without handing anything back.
        if (!record) continue;
        // Only records of the requested year are recomputed, and their members are rewritten in
        // memory.
        if (record->m_Jahr.year == year) {
            record->CalcEST99WertEntwicklung(this);
            sum += record->m_AfABetrag;
        }
        // Every record taken, whatever its year, is handed back before the next index.
        m_objSetEST99WertEntwicklung.baseUnget(record);
    }
    return sum;
}

double BERUnbewWirtschaftsgutAfAWerte(EST99Wirtschaftsgut* asset, short year) {
    // A null asset gives 0.
    return asset ? asset->CalcAfAWerte(year) : 0.0;
}

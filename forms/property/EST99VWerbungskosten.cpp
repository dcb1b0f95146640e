/*
 * Builds and classifies expense lines. ExchangeData binds kind, year, number, flags, amounts,
 * percentage, description and two child sets to indexed slots, and IsEmpty tests the amounts and
 * the description. The Create functions make a line on a new or an existing record and stamp its
 * kind as 1, 2 or 3, and the Is functions compare that kind.
 */
#include "forms/property/EST99VWerbungskosten.h"

EST99VWerbungskosten::EST99VWerbungskosten(PtBase* db) : ContractMap(new StFormularDimension(db), 0, 0) {
    Init();
}

EST99VWerbungskosten::EST99VWerbungskosten(StFormularDimension* record) : ContractMap(record, 1, 0) { Init(); }

// Unlike the other constructors, this one does not call Init.
EST99VWerbungskosten::EST99VWerbungskosten() : ContractMap(nullptr, 1, 0) {}

EST99VWerbungskosten::~EST99VWerbungskosten() { Destroy(); }

int EST99VWerbungskosten::ExchangeData(StDataExchange* x) {
    Members m(this, x);
    m.Int("m_Typ", 0, m_Typ);
    m.Int("m_Jahr", 1, m_Jahr);
    m.Int("m_ZeilenID", 2, m_ZeilenID);
    m.UShort("m_ZuordnungDirekt", 3, m_ZuordnungDirekt);
    m.UShort("m_bUseEinzelwerte", 4, m_bUseEinzelwerte);
    m.UShort("m_WieVj", 5, m_WieVj);
    m.UShort("m_BesonderesBlatt", 6, m_BesonderesBlatt);
    m.Betrag("m_GesamtBetrag", 0, m_GesamtBetrag);
    m.Betrag("m_NichtAbziehbarerBetrag", 1, m_NichtAbziehbarerBetrag);
    m.Betrag("m_Werbungskosten", 2, m_Werbungskosten);
    m.Betrag("m_EinzelWert1", 3, m_EinzelWert1);
    m.Betrag("m_EinzelWert2", 4, m_EinzelWert2);
    m.Betrag("m_EinzelWert3", 5, m_EinzelWert3);
    m.Prozent("m_ErmitteltVerhaeltnismaessig", 0, m_ErmitteltVerhaeltnismaessig);
    m.Text("m_WKoBezeichnung", 0, m_WKoBezeichnung);
    m.Set("m_objSetEST9982ab", 0, m_objSetEST9982ab, "EST99V82abSet");
    m.Set("m_objSetEST99Wirtschaftsgut", 1, m_objSetEST99Wirtschaftsgut, "EST99WirtschaftsgutSet");
    return m.Result();
}

int EST99VWerbungskosten::IsEmpty() {
    // The non-deductible amount and the percentage are not tested, so a line holding only those
    // still counts as empty.
    return m_GesamtBetrag == 0.0 && m_Werbungskosten == 0.0 && m_EinzelWert1 == 0.0 && m_EinzelWert2 == 0.0 &&
                   m_EinzelWert3 == 0.0 && m_WKoBezeichnung.Len() == 0
               ? 1
               : 0;
}

// --- creation and kind tests

namespace {

enum WKoTyp { TypWerbungskosten = 1, TypText = 2, TypKreuz = 3 };

template <class Source>
int CreateOfTyp(EST99VWerbungskosten*& out, Source* source, int typ) {
    // out is cleared first, so a caller that gets -1 also gets a null line.
    out = nullptr;
    if (!source) return -1;
    // The type of source chooses the constructor: a database creates a new record, and a
    // StFormularDimension binds an existing one.
    out = new EST99VWerbungskosten(source);
    out->m_Typ = typ;  // replaces the kind an existing record held
    return 0;
}

// A null line is never of any kind.
unsigned short IsOfTyp(const EST99VWerbungskosten* line, int typ) { return line && line->m_Typ == typ ? 1 : 0; }

}  // namespace

// The kinds are 1 for a plain line, 2 for a text line and 3 for a cross line; each Create and Is
// pair uses the same value.
int CreateWerbungskosten99(EST99VWerbungskosten*& out, PtBase* db) { return CreateOfTyp(out, db, TypWerbungskosten); }
int CreateWKoText99(EST99VWerbungskosten*& out, PtBase* db) { return CreateOfTyp(out, db, TypText); }
int CreateWKoKreuz99(EST99VWerbungskosten*& out, PtBase* db) { return CreateOfTyp(out, db, TypKreuz); }
int CreateWerbungskosten99(EST99VWerbungskosten*& out, StFormularDimension* record) {
    return CreateOfTyp(out, record, TypWerbungskosten);
}
int CreateWKoText99(EST99VWerbungskosten*& out, StFormularDimension* record) {
    return CreateOfTyp(out, record, TypText);
}
int CreateWKoKreuz99(EST99VWerbungskosten*& out, StFormularDimension* record) {
    return CreateOfTyp(out, record, TypKreuz);
}

unsigned short IsWerbungskosten(const EST99VWerbungskosten* line) { return IsOfTyp(line, TypWerbungskosten); }
unsigned short IsWKoText(const EST99VWerbungskosten* line) { return IsOfTyp(line, TypText); }
unsigned short IsWKoKreuz(const EST99VWerbungskosten* line) { return IsOfTyp(line, TypKreuz); }

#pragma once
// Anlage V: the income from one rented property, with its receipts, the income shares of
// taxpayer and spouse and the expense lines.
#include "forms/property/EST99VAnteilEinkuenfte.h"
#include "forms/property/EST99VBebauteGrundstuecke.h"
#include "forms/property/EST99VWerbungskosten.h"

class EST99VSet;

class EST99V : public ContractMap<EST99V, FormularMapBase> {
public:
    static constexpr const char* kClassName = "EST99V";

    // A new form carries the year 1999.
    explicit EST99V(PtBase* db);
    explicit EST99V(StFormular* record);
    ~EST99V() override;

    int ExchangeData(StDataExchange* x) override;
    int IsEmpty() override { return 0; }

    // Loads the form; a line 3 with direct allocation loses it once and takes the form's
    // percentage, and line and form are recomputed and stored.
    void Init();

    // The expense total over the lines; refreshes the 82b fields from line 4.
    double BERSummeWerbungskosten();
    // Expense total, surplus and the shares of taxpayer and spouse; 1, or 0 with the sums
    // kept when a line of the set cannot be read.
    unsigned short bBERESTV(unsigned short);
    unsigned short Berechnen(unsigned short u, int) { return bBERESTV(u); }
    double BERSummeEinnahmen();
    double BERSummeUeberschuss() const;
    double BERSummeZurechnung_Stpfl() const;
    double BERSummeZurechnung_Ehegatte() const;
    void BERSummeAller_V(double& stpfl, double& eheg);

    int m_Jahr = 0;
    PtString m_NameVorname;
    PtString m_NameDesObjekts;
    double m_AnteilStpflEhegatte = 0.0;
    int m_ObjektNummer = 0;
    PtString m_AnteilBauherrengemeinschaft;
    PtString m_AnteilImmobilienfond;
    PtString m_AnteilGrundstuecksgemeinschaft1;
    PtString m_AnteilGrundstuecksgemeinschaft2;
    PtString m_AnteilGrundstuecksgemeinschaft3;
    double m_GesamtAufwand = 0.0;
    double m_AufwandAbziehbar = 0.0;
    double m_AufwandAusVj1 = 0.0;
    double m_AufwandAusVj2 = 0.0;
    double m_AufwandAusVj3 = 0.0;
    double m_AufwandAusVj4 = 0.0;
    double m_AbsetzungvH = 0.0;
    double m_AnteilWKoAbziehbar = 0.0;  // a percentage held as an amount; 0: lines not split
    unsigned short m_WKoAufteilungJaNein = 0;
    unsigned short m_AbsetzungDegressiv = 0;
    unsigned short m_AbsetzungLinear = 0;
    unsigned short m_OefftlicheMittel7ck = 0;
    unsigned short m_Bescheinigung7k = 0;
    double m_SummeZurechnung_Stpfl = 0.0;
    double m_SummeZurechnung_Eheg = 0.0;
    double m_SummeAller_V_Stpfl = 0.0;
    double m_SummeAller_V_Eheg = 0.0;
    double m_SummeWerbungskosten = 0.0;
    double m_SummeUeberschuss = 0.0;
    double m_KorrekturAuslVerlusteStpfl = 0.0;
    double m_KorrekturAuslVerlusteEhegatte = 0.0;
    int m_nWohnflaeche = 0;
    double m_WKoAbzugsfaehigDirekt = 0.0;
    int m_nNrExcel = 0;
    unsigned short m_bEinzelwerte = 0;
    unsigned short m_bVSpalte2Manuell = 0;
    PtString m_AnteilVerlustZuw;
    EST99VBebauteGrundstuecke* m_pobjEST99VBebauteGrundstuecke = nullptr;
    EST99VAnteilEinkuenfte* m_pobjEST99VAnteilEinkuenfte_Stpfl = nullptr;
    EST99VAnteilEinkuenfte* m_pobjEST99VAnteilEinkuenfte_Ehegatte = nullptr;
    EST99VWerbungskostenSet m_objSetEST99VWerbungskosten;

private:
    void BerechneZeile(EST99VWerbungskosten& line);
    // The expense total; complete is false when the walk over the lines broke off.
    double SummeWerbungskosten(bool& complete);
};

class EST99VSet : public FormSet<EST99V> {
    using FormSet::FormSet;
};

// The sums of the forms of the given form's year at positions 1 onwards of the set.
double BERSummeAller_V(EST99V* form, EST99VSet* set, double& stpfl, double& eheg);

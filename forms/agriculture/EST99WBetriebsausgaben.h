#pragma once
// Business expenses of Anlage W: single amounts, two texts and fifteen expense lines held by
// value, each with the share that falls to wine-growing.
#include "frame/contract.h"

class EST99WBABetraege : public ContractMap<EST99WBABetraege, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99WBABetraege";

    explicit EST99WBABetraege(PtBase* db);
    explicit EST99WBABetraege(StFormularDimension* record);
    EST99WBABetraege();  // unbound until the holder's exchange binds it
    ~EST99WBABetraege() override;

    int ExchangeData(StDataExchange* x) override;

    void InitEmbedded() { Init(); }

    // The wine-growing share of the line, rounded up to whole DM; writes nothing.
    double GetAnteilWeinbauInDM();

    double m_Gesamtbetrag = 0.0;
    double m_vH = 0.0;  // per cent of the total that falls to wine-growing
};

class EST99WBetriebsausgaben : public ContractMap<EST99WBetriebsausgaben, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99WBetriebsausgaben";

    explicit EST99WBetriebsausgaben(PtBase* db);
    explicit EST99WBetriebsausgaben(StFormularDimension* record);
    ~EST99WBetriebsausgaben() override;

    int ExchangeData(StDataExchange* x) override;

    double m_Summe = 0.0;  // entered by the host; nothing sums into it
    double m_Besenwirtschaft = 0.0;
    double m_Wildschutz = 0.0;
    double m_Beregnung = 0.0;
    double m_Frostschutz = 0.0;
    double m_Weinvertrieb = 0.0;
    double m_Zucker = 0.0;
    double m_Traubenvollernter = 0.0;
    double m_Hubschrauber = 0.0;
    double m_BeitragFlurbereinigung = 0.0;
    double m_Hagelversicherung = 0.0;
    double m_Pachtzinsen = 0.0;
    double m_Schuldzinsen = 0.0;
    double m_LoehneAushilfskraefte = 0.0;
    double m_LoehneStaendigBeschaeftigte = 0.0;
    double m_KostenFuerFlaschenwein = 0.0;
    double m_Ausbaukosten = 0.0;
    double m_AfAWeinberg = 0.0;
    double m_AfAMaschine = 0.0;
    double m_AfAWirtschaftsgebaeude = 0.0;
    double m_UnterhaltungWeinberg = 0.0;
    double m_UnterhaltungMaschine = 0.0;
    double m_UnterhaltungWirtschaftsgebaeude = 0.0;
    double m_Grundsteuer = 0.0;
    double m_Strom = 0.0;
    double m_Heizung = 0.0;
    double m_WasserAbwasser = 0.0;
    // The lines are constructed before the texts and destroyed after them.
    EST99WBABetraege m_SonstigesWirtschaftgueter;
    EST99WBABetraege m_UmsatzsteuerAnFinanzamt;
    EST99WBABetraege m_Sonderabschreibungen;
    EST99WBABetraege m_FrostUndWildSchutz;
    EST99WBABetraege m_ZinsenUndVersicherung;
    EST99WBABetraege m_Loehne;
    EST99WBABetraege m_Abschreibungen;
    EST99WBABetraege m_Unterhaltung;
    EST99WBABetraege m_SonstigesMaterial;
    EST99WBABetraege m_UmsatzsteuerAufAnlagegueter;
    EST99WBABetraege m_Sachversicherungen;
    EST99WBABetraege m_TreibUndSchmierstoffe;
    EST99WBABetraege m_Versorgung;
    EST99WBABetraege m_Pflanzenschutz;
    EST99WBABetraege m_Duengung;
    PtString m_SonstigesWirtschaftgueterBez;
    PtString m_SonstigesArbeitskleidung;
};

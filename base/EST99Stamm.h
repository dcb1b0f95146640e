#pragma once
// The master data of 1999: the year's tax parameters and parameter tables, with the
// lookups over the tables. A new record starts with the 1999 defaults and default rows.
#include "base/EST99StammTabellen.h"

class EST99Stamm : public ContractMap<EST99Stamm, ProjektVjMapBase> {
public:
    static constexpr const char* kClassName = "EST99Stamm";

    // A new record: the defaults are written into the map (the host's store writes them),
    // the default rows are created, stored and appended at once.
    explicit EST99Stamm(PtBase* db);
    // An existing record, mapped as it is stored.
    explicit EST99Stamm(StProjektVj* record);
    ~EST99Stamm() override;

    int ExchangeData(StDataExchange* x) override;

    // Lookups over the tables. A caller reads out only when the answer is 0 and out is not
    // null: GetKirchgeld answers 0 without a row for a state without brackets.

    // The row of the highest threshold that the income exceeds (threshold 0 for an
    // income of 0 or below). 0: found; -1: none, out null.
    int GetAussergewBelastung(EST99SAGB*& out, double income, int familienstand);
    // The first row whose range holds the years, from the life-annuity table when
    // leibrente is set, else from the term-annuity table. 0: found; -1: none, out null.
    int GetErtragsanteil(EST99SErtragsanteil*& out, int years, unsigned short leibrente);
    // The church-tax row of a federal state. 0: found; -1: none, out unchanged.
    int GetKirchensteuer(EST99SKiSt*& out, const PtString& land);
    // The bracket of the lowest bound above the amount, else the one of the highest
    // bound. 0: found, or out null when the state has no brackets; -1: failure, out null.
    int GetKirchgeld(EST99SKirchgeld*& out, EST99SKiSt* land, double amount);

    // Declared in the reverse of the stored order; each percentage sits beside its amount.
    double m_KappBetragBerufsAusb = 0.0;
    double m_HoechstbetragRealsplitting = 0.0;
    double m_ArbeitnehmerPauschbetrag = 0.0;
    double m_VLMaximalBeguenstigt = 0.0;
    double m_VLProzentsatz = 0.0;
    double m_Baukindergeld600DM = 0.0;
    double m_Baukindergeld750DM = 0.0;
    double m_Baukindergeld1000DM = 0.0;
    double m_VersorgungsFreibetrag = 0.0;
    double m_VersorgungsFreibetragProzent = 0.0;
    double m_VerpflPBDoppelteHaushaltInland = 0.0;
    double m_VerpflPBDoppelteHaushaltInlvH = 0.0;
    double m_VerpflPBDoppelteHaushaltAusl = 0.0;
    double m_VerpflPBDoppelteHaushaltAuslvH = 0.0;
    double m_SchuldzinsenAbzugMax = 0.0;
    double m_Tarifbegrenzung32c = 0.0;
    double m_WKoPBKapitalvermoegen = 0.0;
    double m_SparerFB = 0.0;
    double m_WKoPBSonstigeEinkuenfte = 0.0;
    double m_SonderausgabenPB = 0.0;
    double m_SpendenBegrenzung = 0.0;  // a rate, kept in an amount
    double m_WaehlervereinigungBegrenzung = 0.0;
    double m_Altersentlastungsbetrag = 0.0;
    double m_FreibetragLundF = 0.0;
    double m_EinkommensgrenzeFBLundF = 0.0;
    double m_Vorwegabzug = 0.0;
    double m_VorsorgepauschaleUngekuerzt = 0.0;
    double m_VorsorgepauschaleGekuerzt = 0.0;
    double m_BausparkassenAnsatz = 0.0;  // a rate, kept in an amount
    double m_SolidaritaetszuschlagvH = 0.0;
    double m_Berlinpraeferenz = 0.0;  // a rate, kept in an amount
    double m_VGFreibetragSonstiger = 0.0;
    double m_VGFreibetragAelter55Jahre = 0.0;
    double m_VGFreigrenze = 0.0;
    double m_VGFreigrenzeAelter55Jahre = 0.0;
    double m_ErwerbsbezuegezvEKleiner = 0.0;
    double m_ErwerbsbezuegezvEUntergrenze = 0.0;
    double m_ErwerbsbezGrundbetrag = 0.0;
    double m_ErwerbsbezMaxBetrag = 0.0;
    double m_ErwerbsbezKuerzung = 0.0;
    double m_PBstaendighilflos = 0.0;
    double m_HinterbliebenerPB = 0.0;
    double m_KappBetragBerufsAusb12a = 0.0;
    double m_KinderFB = 0.0;  // per child and month
    double m_NKtoGebuehr = 0.0;
    double m_NArbeitskleidung = 0.0;
    double m_VPauschale = 0.0;
    double m_EST1ASpenden5vH = 0.0;
    double m_EST1ASpenden10vH = 0.0;

    EST99SKiStSet m_objSetEST99SKiSt;
    EST99SAGBSet m_objSetEST99SAGB;
    EST99SLaenderDrittelungSet m_objSetEST99SLaenderDrittelung;
    EST99SKBPBSet m_objSetEST99SKBPB;
    EST99SErtragsanteilSet m_objSetEST99SErtragsanteilLeibR;       // by age at the start
    EST99SErtragsanteilSet m_objSetEST99SErtragsanteilAbgekLeibR;  // by term in years

private:
    void WriteDefaults(PtBase* db);
};

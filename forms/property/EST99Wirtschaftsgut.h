#pragma once
// A depreciable immovable asset, such as a building, with one value-development record
// per calendar year.
#include "forms/property/EST99WertEntwicklung.h"

class EST99Wirtschaftsgut : public ContractMap<EST99Wirtschaftsgut, FormularDimensionMapBase> {
public:
    static constexpr const char* kClassName = "EST99Wirtschaftsgut";

    explicit EST99Wirtschaftsgut(PtBase* db);
    EST99Wirtschaftsgut(StFormularDimension* record, int existing);
    ~EST99Wirtschaftsgut() override;

    int ExchangeData(StDataExchange* x) override;
    // Empty while none of the six dates has a year.
    int IsEmpty() override;

    // Loads the record; a new record starts with method, type and residential use at 0.
    void Init();

    // The AfA of the year over the records of that year, each computed first.
    double CalcAfAWerte(short year);

    int m_Nutzungsdauer = 0;     // years; 0: 2.5 % before 1925, else 2 % (methods 1 and 2)
    // 1, 2 useful life; 3, 4 stepped rate by case; 5 2.5 %; 6, 11-13 none; other: the rate entered
    int m_AfAMethode = 0;
    int m_AfATyp = 0;
    int m_DientWohnzwecken = 0;  // 1: residential (stepped case 3 for 1989 to 1995), else case 2
    PtString m_Bezeichnung;
    PtDate m_VerkauftDatum;
    PtDate m_FertigstellungsDatum;
    PtDate m_AnschaffungsDatum;
    PtDate m_KaufVertrag;
    PtDate m_BauBeginn;
    PtDate m_BauAntrag;
    EST99WertEntwicklungSet m_objSetEST99WertEntwicklung;
};

class EST99WirtschaftsgutSet : public SubRecordSet<EST99Wirtschaftsgut> {
    using SubRecordSet::SubRecordSet;
};
class EST99WirtschaftsgutDSet : public ResultSet<EST99Wirtschaftsgut> {};

double BERUnbewWirtschaftsgutAfAWerte(EST99Wirtschaftsgut* asset, short year);

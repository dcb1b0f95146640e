// Field lists, queries, import descriptions and by-name requests.
#include "kelmar_testmaps.h"

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace {

using namespace kt;

// One line per entry: "F name kind", "R kind member 'object' class", "E" (closing the block above).
std::vector<std::string> Shape(const SteuernDatenListe& list) {
    // An end-block entry matches only when it points at the innermost relation still open, so this
    // stack of open relations checks nested blocks in the order they were opened.
    std::vector<std::string> lines;
    std::vector<SteuernDatenListeEntry*> open;
    for (size_t i = 0; i < list.GetCount(); ++i) {
        SteuernDatenListeEntry* e = list.Entry(i);
        switch (e->m_Kind) {
        case SteuernDatenListeEntry::KindField: {
            auto* f = static_cast<SteuernDatenListeEntryField*>(e);
            lines.push_back("F " + f->m_Name.Str() + " " + std::to_string(f->m_FeldTyp));
            break;
        }
        case SteuernDatenListeEntry::KindRelation:
            // No space follows "R": a pointer sub-object of kind 4 prints as "R4 m_pobjSub
            // 'TestDim' TestDim".
            lines.push_back("R" + std::to_string(e->m_Typ) + " " + e->m_MemberName.Str() + " '" +
                            e->m_ObjectName.Str() + "' " + e->m_ClassName.Str());
            open.push_back(e);
            break;
        case SteuernDatenListeEntry::KindEndBlock: {
            auto* end = static_cast<SteuernDatenListeEntryEndBlock*>(e);
            // An end block with no relation open, or one pointing at another relation, writes "E
            // unmatched". When a relation is open, the innermost one is popped either way.
            bool matches = !open.empty() && end->m_pBlock == open.back();
            if (!open.empty()) open.pop_back();
            lines.push_back(matches ? "E" : "E unmatched");
            break;
        }
        }
    }
    return lines;
}

std::vector<std::string> PlainShape() {
    // These are the eight plain members in the order the maps list them. The three integer kinds
    // come from GetIntType, so the expected numbers follow whatever it returns, while text,
    // amount, percent, date and long keep their fixed kinds 0, 1, 2, 3 and 5.
    return {"F m_Betrag 1",
            "F m_Prozent 2",
            "F m_Text 0",
            "F m_Datum 3",
            "F m_nZahl " + std::to_string(GetIntType(int())),
            "F m_bKenn " + std::to_string(GetIntType(static_cast<unsigned short>(0))),
            "F m_sDelta " + std::to_string(GetIntType(static_cast<short>(0))),
            "F m_lGross 5"};
}

TEST(KelmarFeldTyp, IntegerKindsTellTheWidthAndCollideWithNoFixedKind) {
    // The three integer widths must get three different kinds, none among the fixed kinds 0 to 5,
    // so that in a field list an integer member never reads as one of the fixed kinds.
    const int kinds[] = {GetIntType(int()), GetIntType(static_cast<unsigned short>(0)),
                         GetIntType(static_cast<short>(0))};
    EXPECT_NE(kinds[0], kinds[1]);
    EXPECT_NE(kinds[0], kinds[2]);
    EXPECT_NE(kinds[1], kinds[2]);
    for (int kind : kinds)
        for (int fixed = 0; fixed <= 5; ++fixed) EXPECT_NE(kind, fixed);
}

TEST_F(KelmarTest, EntryFactoriesMakeWhatTheyAreAskedAndNothingWhileFailing) {
    // Each relation kind is kept as given, key and data start null, and the end block made for a
    // relation points back at it.
    for (TYP_STDLE kind : {STDLE_MAPSET, STDLE_SUBOBJECT, STDLE_EMBEDDED, STDLE_ONDEMAND, STDLE_QREFSET}) {
        std::unique_ptr<SteuernDatenListeEntry> rel(
            CreateSteuernDatenListObjectBeziehungEntry(kind, "m_objSet", "Kinder", "EST99KindSet", nullptr));
        ASSERT_NE(rel, nullptr);
        EXPECT_EQ(rel->m_Kind, SteuernDatenListeEntry::KindRelation);
        EXPECT_EQ(rel->m_Typ, kind);
        EXPECT_EQ(rel->m_MemberName, PtString("m_objSet"));
        EXPECT_EQ(rel->m_ObjectName, PtString("Kinder"));
        EXPECT_EQ(rel->m_ClassName, PtString("EST99KindSet"));
        EXPECT_EQ(rel->m_pKey, nullptr);
        EXPECT_EQ(rel->m_pData, nullptr);
        std::unique_ptr<SteuernDatenListeEntryEndBlock> end(CreateSteuernDatenListEndBlockEntry(rel.get()));
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(end->m_Kind, SteuernDatenListeEntry::KindEndBlock);
        EXPECT_EQ(end->m_pBlock, rel.get());
    }
    std::unique_ptr<SteuernDatenListeEntry> unnamed(
        CreateSteuernDatenListObjectBeziehungEntry(STDLE_SUBOBJECT, "m_pobj", nullptr, "X", nullptr));
    ASSERT_NE(unnamed, nullptr);
    // A null object name becomes an empty name, whereas a null relation yields no end block at
    // all.
    EXPECT_TRUE(unnamed->m_ObjectName.IsEmpty());
    EXPECT_EQ(CreateSteuernDatenListEndBlockEntry(nullptr), nullptr);

    std::unique_ptr<SteuernDatenListeEntryField> field(
        CreateSteuernDatenListFieldEntry("m_Betrag", nullptr, FeldTypBetrag, false));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->m_Kind, SteuernDatenListeEntry::KindField);
    EXPECT_EQ(field->m_Name, PtString("m_Betrag"));
    EXPECT_EQ(field->m_FeldTyp, FeldTypBetrag);
    EXPECT_EQ(field->m_pData, nullptr);
    EXPECT_FALSE(field->m_FieldData.m_bSet);
    double value = 0;
    // Set replaces the field's kind too: an entry made as FeldTypBetrag reports FeldTypProzent
    // afterwards, along with the value's address and the flags.
    field->m_FieldData.Set(&value, FeldTypProzent, MapFlags{1, 0, 1});
    EXPECT_TRUE(field->m_FieldData.m_bSet);
    EXPECT_EQ(field->m_FieldData.m_pValue, &value);
    EXPECT_EQ(field->m_FieldData.m_Typ, FeldTypProzent);
    EXPECT_EQ(field->m_FieldData.m_Flags, (MapFlags{1, 0, 1}));

    // Once SetFailDatenListEntries(true) is on, all three factories return null, even for the end
    // block of a valid entry.
    SetFailDatenListEntries(true);
    EXPECT_EQ(CreateSteuernDatenListFieldEntry("m_Betrag", nullptr, FeldTypBetrag, false), nullptr);
    EXPECT_EQ(CreateSteuernDatenListObjectBeziehungEntry(STDLE_MAPSET, "a", "b", "c", nullptr), nullptr);
    EXPECT_EQ(CreateSteuernDatenListEndBlockEntry(field.get()), nullptr);
}

TEST_F(KelmarTest, AFieldListIsThePreOrderTreeOfTheMapAndItsSubObjects) {
    TestForm form(&db);
    form.m_GetrSub.SetName("Getrennt");
    // Without a sub-object, the pointer relation of kind 4 carries an empty object name and closes
    // at once. With one, it is named 'TestDim' and holds the sub-object's eight fields.
    auto blockOfSub = [](bool withSub) {
        std::vector<std::string> lines = {withSub ? "R4 m_pobjSub 'TestDim' TestDim" : "R4 m_pobjSub '' TestDim"};
        if (withSub)
            for (const std::string& l : PlainShape()) lines.push_back(l);
        lines.push_back("E");
        return lines;
    };
    // The form's own fields come first, then the pointer block, then the embedded m_GetrSub of
    // kind 8. That member always exists, so it always lists its fields under the name given by
    // SetName. Last comes the set m_objSetSub of kind 2, whose block lists fields only once it has
    // an element.
    auto expected = [&](bool withSub, bool withElement) {
        std::vector<std::string> lines = PlainShape();
        for (const std::string& l : blockOfSub(withSub)) lines.push_back(l);
        lines.push_back("R8 m_GetrSub 'Getrennt' TestDim");
        for (const std::string& l : PlainShape()) lines.push_back(l);
        lines.push_back("E");
        lines.push_back("R2 m_objSetSub '' TestDimSet");
        if (withElement)
            for (const std::string& l : PlainShape()) lines.push_back(l);
        lines.push_back("E");
        return lines;
    };

    // Before MakeSubAndElement both modes give the same shape here, so the names-only switch
    // changes what the entries carry, not which entries there are.
    for (bool namesOnly : {false, true}) {
        SteuernDatenListe list;
        ASSERT_EQ(form.GetDatenListe(list, namesOnly), 0);
        EXPECT_EQ(Shape(list), expected(false, false)) << "names only " << namesOnly;
    }

    // MakeSubAndElement fills both the pointer block and the set block, as expected(true, true)
    // shows below.
    form.MakeSubAndElement();
    // The flag set on m_Prozent here shows up below as MapFlags{0, 1, 0} on its field entry.
    form.SetJWFlag(1, &form.m_Prozent, 0);

    for (bool namesOnly : {false, true}) {
        SteuernDatenListe list;
        ASSERT_EQ(form.GetDatenListe(list, namesOnly), 0);
        ASSERT_EQ(Shape(list), expected(true, true)) << "names only " << namesOnly;
        // In names-only mode no entry carries data and no field is set. Otherwise every relation's
        // data is the form itself, even for nested blocks, and every field is set.
        for (size_t i = 0; i < list.GetCount(); ++i) {
            SteuernDatenListeEntry* e = list.Entry(i);
            if (namesOnly) {
                EXPECT_EQ(e->m_pData, nullptr) << i;
            } else if (e->m_Kind == SteuernDatenListeEntry::KindRelation) {
                EXPECT_EQ(e->m_pData, &form) << i;
            }
            if (e->m_Kind == SteuernDatenListeEntry::KindField) {
                EXPECT_EQ(static_cast<SteuernDatenListeEntryField*>(e)->m_FieldData.m_bSet, !namesOnly) << i;
            }
        }
        if (!namesOnly) {
            // The form's own fields point at its members and carry their flags.
            auto* betrag = static_cast<SteuernDatenListeEntryField*>(list.Entry(0));
            auto* prozent = static_cast<SteuernDatenListeEntryField*>(list.Entry(1));
            EXPECT_EQ(betrag->m_pData, &form.m_Betrag);
            EXPECT_EQ(betrag->m_FieldData.m_pValue, &form.m_Betrag);
            EXPECT_EQ(betrag->m_FieldData.m_Typ, FeldTypBetrag);
            EXPECT_EQ(prozent->m_FieldData.m_Flags, (MapFlags{0, 1, 0}));
            // The sub-object's fields point into the sub-object.
            auto* subBetrag = static_cast<SteuernDatenListeEntryField*>(list.Entry(9));
            EXPECT_EQ(subBetrag->m_pData, &form.m_pobjSub->m_Betrag);
        }
    }

    SetFailDatenListEntries(true);
    // While the factories fail, GetDatenListe still returns 0 and leaves the list empty.
    SteuernDatenListe none;
    EXPECT_EQ(form.GetDatenListe(none, false), 0);
    EXPECT_EQ(none.GetCount(), 0u);
}

TEST_F(KelmarTest, GetDatenListeRestoresTheListAndNamesOnlyOfEveryMapItRuns) {
    TestForm form(&db);
    TestDim unbound;
    SteuernDatenListe outer;
    for (MapBase* map : std::initializer_list<MapBase*>{&form, &unbound}) {
        for (bool namesOnly : {false, true}) {
            map->m_pDatenListe = &outer;
            // The flag is preset to the opposite of the call's own, so a restored value can be
            // told apart from one the call left behind.
            map->m_bNurNamen = !namesOnly;
            SteuernDatenListe list;
            map->GetDatenListe(list, namesOnly);
            EXPECT_EQ(map->m_pDatenListe, &outer);
            EXPECT_EQ(map->m_bNurNamen, !namesOnly);
            // The form's embedded m_GetrSub must end with no list and the flag off after every
            // run, whichever map was run.
            EXPECT_EQ(form.m_GetrSub.m_pDatenListe, nullptr);
            EXPECT_FALSE(form.m_GetrSub.m_bNurNamen);
            if (map == &form) {
                ASSERT_GT(list.GetCount(), 0u);
                EXPECT_EQ(list.Entry(0)->m_pData == nullptr, namesOnly);  // the call's own flag was used
            }
        }
    }
    // Every entry went into the local lists; the outer list preset on the maps never received one.
    EXPECT_EQ(outer.GetCount(), 0u);
}

TEST(KelmarMapQuery, SettersKeepNameKindAndValueAndTheExchangeLeadsBack) {
    MapQuery q;
    // A new query's exchange already leads back to the query, with the query action and no import.
    EXPECT_EQ(q.m_Exchange.m_pQuery, &q);
    EXPECT_EQ(q.m_Exchange.m_pImport, nullptr);
    EXPECT_EQ(q.m_Exchange.m_Action, StDataExchange::ActionQuery);

    q.SetValueBetrag("a", 1.5);
    q.SetValueProzent("b", 2.5);
    q.SetValue("c", PtString("x"));
    q.SetValue("d", PtDate(1999, 3, 4));
    q.SetValue("e", 7);
    q.SetValue("f", 8L);
    // The later "a" is appended rather than merged. Find still returns the first, amount 1.5, and
    // Values counts seven entries: six names plus this duplicate.
    q.SetValue("a", 9);  // a later value of the same name does not replace the first
    struct Case {
        const char* name;
        MapQuery::ValueKind kind;
        std::function<bool(const MapQuery::Value&)> value;
    };
    const Case cases[] = {
        {"a", MapQuery::Betrag, [](auto& v) { return std::get<double>(v.m_Value) == 1.5; }},
        {"b", MapQuery::Prozent, [](auto& v) { return std::get<double>(v.m_Value) == 2.5; }},
        {"c", MapQuery::Text, [](auto& v) { return std::get<PtString>(v.m_Value) == PtString("x"); }},
        {"d", MapQuery::Date, [](auto& v) { return std::get<PtDate>(v.m_Value) == PtDate(1999, 3, 4); }},
        {"e", MapQuery::Int, [](auto& v) { return std::get<int>(v.m_Value) == 7; }},
        {"f", MapQuery::Long, [](auto& v) { return std::get<long>(v.m_Value) == 8; }},
    };
    for (const Case& c : cases) {
        const MapQuery::Value* v = q.Find(c.name);
        ASSERT_NE(v, nullptr) << c.name;
        EXPECT_EQ(v->m_Kind, c.kind) << c.name;
        EXPECT_TRUE(c.value(*v)) << c.name;
    }
    EXPECT_EQ(q.Find("g"), nullptr);
    EXPECT_EQ(q.Values().size(), 7u);
}

TEST_F(KelmarTest, FillQueryResetsTheStateAndCollectsThePlainMembersByKind) {
    TestForm form(&db);
    form.m_Betrag = 1.25;
    form.m_Prozent = 50;
    form.m_Text = "Text";
    form.m_Datum = PtDate(1999, 7, 1);
    form.m_nZahl = -4;
    form.m_bKenn = 0xFFFF;
    form.m_sDelta = -2;
    form.m_lGross = INT32_MAX;
    MapQuery q;
    // m_State is set to 9 beforehand so that FillQuery's reset to 0 is visible.
    q.m_State = 9;
    ASSERT_EQ(form.FillQuery(&q), 0);
    EXPECT_EQ(q.m_State, 0);
    const std::vector<std::pair<std::string, MapQuery::ValueKind>> expected = {
        {"m_Betrag", MapQuery::Betrag}, {"m_Prozent", MapQuery::Prozent}, {"m_Text", MapQuery::Text},
        {"m_Datum", MapQuery::Date},    {"m_nZahl", MapQuery::Int},       {"m_bKenn", MapQuery::Int},
        {"m_sDelta", MapQuery::Int},    {"m_lGross", MapQuery::Long},
    };
    // Only the eight plain members are collected, in the map's order; the pointer, embedded and
    // set members add no value.
    ASSERT_EQ(q.Values().size(), expected.size());  // sub-objects add nothing
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(q.Values()[i].m_Name.Str(), expected[i].first);
        EXPECT_EQ(q.Values()[i].m_Kind, expected[i].second) << expected[i].first;
    }
    // The unsigned short 0xFFFF arrives as the int 65535, not -1, and INT32_MAX survives as a
    // long.
    EXPECT_EQ(std::get<int>(q.Find("m_bKenn")->m_Value), 0xFFFF);
    EXPECT_EQ(std::get<int>(q.Find("m_sDelta")->m_Value), -2);
    EXPECT_EQ(std::get<long>(q.Find("m_lGross")->m_Value), INT32_MAX);
    EXPECT_EQ(std::get<PtString>(q.Find("m_Text")->m_Value), PtString("Text"));
}

TEST_F(KelmarTest, EachFamilyGetsItsImportWhoseExchangeLeadsBack) {
    TestForm form(&db);
    TestDim dim(&db);
    // The return variant and master-data maps are built over new database objects, while form and
    // dim take the database itself.
    TestAlt alt(new StSteuerErklaerungsAlternative(&db));
    TestVj vj(new StProjektVj(&db));
    struct Case {
        const char* what;
        MapBase* map;
        std::function<int(DExMapImport*&)> create;
        std::function<DExMapImport*()> construct;
        std::vector<std::pair<std::string, void*>> members;
    };
    const Case cases[] = {
        {"form", &form, [&](DExMapImport*& out) { return form.CreateImport(out); },
         [&] { return new DExMapImport(static_cast<FormularMapBase*>(&form)); },
         {{"m_Betrag", &form.m_Betrag}, {"m_Prozent", &form.m_Prozent}, {"m_Text", &form.m_Text},
          {"m_Datum", &form.m_Datum}, {"m_nZahl", &form.m_nZahl}, {"m_bKenn", &form.m_bKenn},
          {"m_sDelta", &form.m_sDelta}, {"m_lGross", &form.m_lGross}}},
        {"sub-record", &dim, [&](DExMapImport*& out) { return dim.CreateImport(out); },
         [&] { return new DExMapImport(static_cast<FormularDimensionMapBase*>(&dim)); },
         {{"m_Betrag", &dim.m_Betrag}, {"m_Prozent", &dim.m_Prozent}, {"m_Text", &dim.m_Text},
          {"m_Datum", &dim.m_Datum}, {"m_nZahl", &dim.m_nZahl}, {"m_bKenn", &dim.m_bKenn},
          {"m_sDelta", &dim.m_sDelta}, {"m_lGross", &dim.m_lGross}}},
        {"return variant", &alt, [&](DExMapImport*& out) { return alt.CreateImport(out); },
         [&] { return new DExMapImport(static_cast<SteuerErklAlternativeMapBase*>(&alt)); },
         {{"m_Betrag", &alt.m_Betrag}}},
        {"master data", &vj, [&](DExMapImport*& out) { return vj.CreateImport(out); },
         [&] { return new DExMapImport(static_cast<ProjektVjMapBase*>(&vj)); }, {{"m_Prozent", &vj.m_Prozent}}},
    };
    for (const Case& c : cases) {
        // A directly constructed import points at the map and holds no members yet. Its exchange
        // leads back to the import, with the import action and no query.
        std::unique_ptr<DExMapImport> direct(c.construct());
        EXPECT_EQ(direct->m_pMap, c.map) << c.what;
        EXPECT_EQ(direct->m_Exchange.m_pImport, direct.get()) << c.what;
        EXPECT_EQ(direct->m_Exchange.m_pQuery, nullptr) << c.what;
        EXPECT_EQ(direct->m_Exchange.m_Action, StDataExchange::ActionImport) << c.what;
        EXPECT_TRUE(direct->m_Members.empty()) << c.what;

        DExMapImport* raw = nullptr;
        // CreateImport returns 0 and fills the members in the map's order, each with its name and
        // address. The return variant and the master data list only m_Betrag and m_Prozent
        // respectively.
        ASSERT_EQ(c.create(raw), 0) << c.what;
        std::unique_ptr<DExMapImport> made(raw);
        ASSERT_NE(made, nullptr) << c.what;
        EXPECT_EQ(made->m_pMap, c.map) << c.what;
        EXPECT_EQ(made->m_Exchange.m_pImport, made.get()) << c.what;
        ASSERT_EQ(made->m_Members.size(), c.members.size()) << c.what;
        for (size_t i = 0; i < c.members.size(); ++i) {
            EXPECT_EQ(made->m_Members[i].m_Name.Str(), c.members[i].first) << c.what;
            EXPECT_EQ(made->m_Members[i].m_pAddress, c.members[i].second) << c.what;
        }
    }
}

TEST_F(KelmarTest, AnswerRequestRunsTheActionOfTheRequestsTypeAndRestoresTheParams) {
    TestDim map(&db);
    TestDim unbound;
    SteuParamsGetSubObject sub;
    // sub, set and embedded are the three request types with an action below; plain is the base
    // type alone.
    SteuParamsGetMapSet set;
    SteuParamsGetEmbeddedSubObject embedded;
    SteuParamsGenericInterface plain;
    SteuParamsGetMapSet previous;
    struct Case {
        const char* what;
        TestDim* map;
        SteuParamsGenericInterface* request;
        int result;
        int action;  // -1: no exchange at all
    };
    const Case cases[] = {
        {"sub-object", &map, &sub, 0, StDataExchange::ActionGetSubObject},
        {"set", &map, &set, 0, StDataExchange::ActionGetMapSet},
        {"embedded", &map, &embedded, 0, StDataExchange::ActionGetEmbeddedSubObject},
        {"no known request", &map, &plain, -1, -1},
        {"unbound map", &unbound, &set, -1, StDataExchange::ActionGetMapSet},
    };
    for (const Case& c : cases) {
        // The map's generic parameters are preset to an unrelated request, so the test can see
        // that AnswerRequest puts them back after each call.
        c.map->m_pGenericParams = &previous;
        const size_t runs = c.map->m_Actions.size();
        // A request of no known type returns -1 and runs no action. An unbound map also returns
        // -1, yet it still records the set action.
        EXPECT_EQ(c.map->AnswerRequest(*c.request), c.result) << c.what;
        EXPECT_EQ(c.map->m_pGenericParams, &previous) << c.what;
        if (c.action < 0) {
            EXPECT_EQ(c.map->m_Actions.size(), runs) << c.what;
            continue;
        }
        ASSERT_EQ(c.map->m_Actions.size(), runs + 1) << c.what;
        EXPECT_EQ(c.map->m_Actions.back(), c.action) << c.what;
        // The recorded parameters are the request object itself, so the action sees the caller's
        // request and not a copy.
        EXPECT_EQ(c.map->m_SeenParams.back(), c.request) << c.what;
    }
}

TEST_F(KelmarTest, RequestsFindMembersByNameThroughTheMapsExchange) {
    struct Case {
        const char* what;
        std::function<std::unique_ptr<SteuParamsGenericInterface>()> make;
        std::function<void(TestForm&, SteuParamsGenericInterface&)> check;
    };
    const Case cases[] = {
        {"sub-object created unstored",
         [] {
             auto r = std::make_unique<SteuParamsGetSubObject>();
             r->m_MemberName = "m_pobjSub";
             r->m_bCreate = 1;
             return r;
         },
         [](TestForm& f, SteuParamsGenericInterface& g) {
             auto& r = dynamic_cast<SteuParamsGetSubObject&>(g);
             EXPECT_EQ(r.m_bFound, 1);
             EXPECT_EQ(r.m_bCreated, 1);
             ASSERT_NE(f.m_pobjSub, nullptr);
             EXPECT_EQ(r.m_pResult, f.m_pobjSub);
             // Created without m_bStore, the new sub-object's database object stays off the global
             // store list; the next case sets m_bStore and expects it there.
             EXPECT_FALSE(GetGlobalStoreList()->Contains(f.m_pobjSub->m_pObject));
         }},
        {"sub-object created and stored",
         [] {
             auto r = std::make_unique<SteuParamsGetSubObject>();
             r->m_MemberName = "m_pobjSub";
             r->m_bCreate = r->m_bStore = 1;
             return r;
         },
         [](TestForm& f, SteuParamsGenericInterface&) {
             ASSERT_NE(f.m_pobjSub, nullptr);
             EXPECT_TRUE(GetGlobalStoreList()->Contains(f.m_pobjSub->m_pObject));
         }},
        {"sub-object found only",
         [] {
             auto r = std::make_unique<SteuParamsGetSubObject>();
             r->m_MemberName = "m_pobjSub";
             return r;
         },
         [](TestForm& f, SteuParamsGenericInterface& g) {
             auto& r = dynamic_cast<SteuParamsGetSubObject&>(g);
             EXPECT_EQ(r.m_bFound, 1);
             EXPECT_EQ(r.m_bCreated, 0);
             // Without m_bCreate the name is found but nothing is made, so both the result and the
             // member stay null.
             EXPECT_EQ(r.m_pResult, nullptr);
             EXPECT_EQ(f.m_pobjSub, nullptr);
         }},
        {"set asked by a pointer's name",
         [] {
             auto r = std::make_unique<SteuParamsGetMapSet>();
             r->m_MemberName = "m_pobjSub";
             return r;
         },
         [](TestForm&, SteuParamsGenericInterface& g) {
             auto& r = dynamic_cast<SteuParamsGetMapSet&>(g);
             // Asking for a set by the name of a pointer member finds nothing, so the lookup goes
             // by the kind of member as well as by its name.
             EXPECT_EQ(r.m_bFound, 0);
             EXPECT_EQ(r.m_pResult, nullptr);
         }},
        {"set",
         [] {
             auto r = std::make_unique<SteuParamsGetMapSet>();
             r->m_MemberName = "m_objSetSub";
             return r;
         },
         [](TestForm& f, SteuParamsGenericInterface& g) {
             auto& r = dynamic_cast<SteuParamsGetMapSet&>(g);
             EXPECT_EQ(r.m_bFound, 1);
             EXPECT_EQ(r.m_pResult, &f.m_objSetSub);
         }},
        {"embedded",
         [] {
             auto r = std::make_unique<SteuParamsGetEmbeddedSubObject>();
             r->m_MemberName = "m_GetrSub";
             return r;
         },
         [](TestForm& f, SteuParamsGenericInterface& g) {
             auto& r = dynamic_cast<SteuParamsGetEmbeddedSubObject&>(g);
             EXPECT_EQ(r.m_bFound, 1);
             EXPECT_EQ(r.m_pResult, &f.m_GetrSub);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The store list and the form are fresh for each case, so a sub-object created or stored
        // by one case cannot satisfy the checks of the next.
        GetGlobalStoreList()->Clear();
        TestForm form(&db);
        std::unique_ptr<SteuParamsGenericInterface> request = c.make();
        // The result of AnswerRequest is ignored; each check reads the flags and results the
        // request carries afterwards.
        form.AnswerRequest(*request);
        c.check(form, *request);
    }
}

}  // namespace

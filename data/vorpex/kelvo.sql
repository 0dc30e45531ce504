-- What only the fallback file "Kelvo-e.mdb" beside the program holds: the fonts of
-- each panel family ("Font List", one Yes/No column per family column name) and each
-- panel's help topics ("Help ID"). The column "LORVEX-3" lets a panel whose project
-- equivalent is LORVEX-3 answer with that panel's family list.

CREATE TABLE "Font List" ("Font Name" TEXT, "WIMBEL" YESNO, "DOVREK" YESNO, "LORVEX-3" YESNO);
INSERT INTO "Font List" VALUES
  ('arial',   -1, 0,  0),
  ('Courier', -1, -1, 0),
  ('Symbol',  0,  -1, -1),
  ('',        -1, -1, -1),
  ('Times',   -1, 0,  0);

CREATE TABLE "Help ID" ("Panel_Name" TEXT, "Project" SMALLINT, "Project Properties" SMALLINT,
  "Page Properties" SMALLINT, "Popup Window Properties" SMALLINT, "Subpage Properties" SMALLINT,
  "Objects" SMALLINT, "System Bar Properties" SMALLINT, "Hard Buttons Manager" SMALLINT,
  "Old Panel_Name" TEXT);
INSERT INTO "Help ID" VALUES
  ('LORVEX-1', -1, 4101, 4102, 4103, 4104, 4120, 4106, 4107, 'LORVEX-3'),
  ('LORVEX-8', 8,  NULL, 0,    0,    0,    8120, 0,    0,    NULL);

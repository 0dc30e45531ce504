-- What only the fallback file "Kelvo-e.mdb" beside the program holds: the fonts of
-- each panel family ("Font List", one Yes/No column per family column name), each
-- panel's help topics ("Help ID"), the old format's embedded applications and the
-- objects' property values. The column "LORVEX-3" lets a panel whose project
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

-- The embedded applications of the old format: row k is slot k of every panel column
-- that reads Yes. WIMBEL offers WordPad and Skype (slots 0 and 2); DOVREK-2 has a
-- column of its own beside its family's; the last row names no known application.
CREATE TABLE "Embedded Apps" ("Applications Name" TEXT, "Width" SMALLINT, "Height" SMALLINT, "Help ID" SMALLINT,
  "WIMBEL" YESNO, "DOVREK" YESNO, "DOVREK-2" YESNO, "KORVEL" YESNO);
INSERT INTO "Embedded Apps" VALUES
  ('WordPad',        640,  480,  5002, -1, 0,  -1, 0),
  ('Calibration',    300,  200,  5013, 0,  -1, 0,  0),
  ('Skype',          800,  600,  5026, -1, 0,  0,  0),
  ('Remote Desktop', NULL, NULL, NULL, 0,  -1, 0,  0),
  ('Picture Viewer', 400,  300,  5099, 0,  0,  -1, 0);

-- Each object's value of each property; the row of property 0 holds the object's code.
-- A column whose name holds "Properties" is not an object's.
CREATE TABLE "Object Properties" ("Prop ID" SMALLINT, "Properties" TEXT, "Button" SMALLINT, "Gauge" SMALLINT,
  "Properties Note" TEXT);
INSERT INTO "Object Properties" VALUES
  (0, 'Object code', 7,   9,    NULL),
  (1, 'Width',       120, 80,   'pixels'),
  (2, 'Height',      40,  NULL, NULL),
  (5, 'Colour',      -2,  3,    NULL);

-- The joins database of the old format ("ReservedJoins.mdb" beside "PanelDef.mdb", or
-- "Kelvo-e.mdb" beside the program): the reserved join lists of the DOVREK-compiler
-- panels. A row belongs to a list when the list's "(Public)" column is Yes (-1); the
-- family name columns, when not empty, name the row's joins for that family. The
-- "WIMBEL(Public)" column comes first, so it decides for LORVEX-2 and the column
-- "LORVEX-2(Public)" is never read.

CREATE TABLE "Interlock Reserved Joins" ("Join" TEXT, "Join Name" TEXT, "WIMBEL Join Name" TEXT,
  "DOVREK Join Name" TEXT, "WIMBEL(Public)" YESNO, "LORVEX-2(Public)" YESNO, "DOVREK(Public)" YESNO);
INSERT INTO "Interlock Reserved Joins" VALUES
  ('11;1;12;1;13;1',      'A;B;C',       NULL,                       NULL, 0,  0,  -1),
  ('31;1;32;1;33;1;34;1', 'Source 1;*4', NULL,                       NULL, -1, 0,  -1),
  ('61;1;62;1',           'Left;Right',  'Wimbel Left;Wimbel Right', NULL, -1, -1, 0),
  ('91;1',                'Hidden',      NULL,                       NULL, 0,  -1, 0);

CREATE TABLE "MomentarToAnalog Reserved Joins" ("Join" TEXT, "Join Name" TEXT, "WIMBEL Join Name" TEXT,
  "DOVREK Join Name" TEXT, "WIMBEL(Public)" YESNO, "LORVEX-2(Public)" YESNO, "DOVREK(Public)" YESNO);
INSERT INTO "MomentarToAnalog Reserved Joins" VALUES
  ('21;22', 'Up;Level', NULL, NULL, 0, 0, -1);

CREATE TABLE "Momentary Reserved Joins" ("Join" SMALLINT, "Join Name" TEXT, "WIMBEL Join Name" TEXT,
  "DOVREK Join Name" TEXT, "WIMBEL(Public)" YESNO, "LORVEX-2(Public)" YESNO, "DOVREK(Public)" YESNO);
INSERT INTO "Momentary Reserved Joins" VALUES
  (41, 'Mute', NULL, 'Dovrek Mute', 0, 0, -1);

CREATE TABLE "Toggle Reserved Joins" ("Join" TEXT, "Join Name" TEXT, "WIMBEL Join Name" TEXT,
  "DOVREK Join Name" TEXT, "WIMBEL(Public)" YESNO, "LORVEX-2(Public)" YESNO, "DOVREK(Public)" YESNO);
INSERT INTO "Toggle Reserved Joins" VALUES
  ('51;1', 'Power', NULL, NULL, -1, 0, -1);

-- Ranges of the reserved analog joins; of two rows for one join the later counts.
CREATE TABLE "Analog Reserved Joins Value" ("Join" SMALLINT, "Join Name" TEXT, "WIMBEL Join Name" TEXT,
  "DOVREK Join Name" TEXT, "WIMBEL(Public)" YESNO, "LORVEX-2(Public)" YESNO, "DOVREK(Public)" YESNO,
  "Min Value" INTEGER, "Max Value" INTEGER, "Flag" SMALLINT);
INSERT INTO "Analog Reserved Joins Value" VALUES
  (5, 'Volume', NULL,            NULL, -1, 0, -1, 0,   100, 1),
  (5, 'Volume', NULL,            NULL, 0,  0, 0,  0,   255, 3),
  (6, 'Bass',   NULL,            NULL, 0,  0, -1, -10, 10,  0),
  (0, 'Unused', NULL,            NULL, 0,  0, -1, 0,   0,   0),
  (7, 'Treble', 'Wimbel Treble', NULL, -1, 0, 0,  0,   50,  0);

-- A panel-definition database in the old format (before version 1.007.0000): no
-- sounds, no "Multi Resolutions", and the pad-area number before the pad-area flag.
-- Its joins are the join-definition tables (one column per panel); the reserved join
-- lists of the DOVREK-compiler panels (LORVEX-2, DOVREK) are in the joins database.

ALTER TABLE "Panel Definitions" ADD COLUMN "Pad Area Num" SMALLINT;
ALTER TABLE "Panel Definitions" ADD COLUMN "Pad Area" YESNO;

INSERT INTO "Database Versions" ("Database Version") VALUES ('1.002.001'), ('1.003.004');

INSERT INTO "Panel Definitions" ("Panel_Name", "ShowInTargetList", "Description", "Version",
  "maxHorizontalPixels", "maxVerticalPixels", "displayType", "Panel ID", "Pad Area Num", "Pad Area")
VALUES
  ('LORVEX-1', 'Yes', 'Ten-inch panel, first series', 1800, 640, 480, 'Two_Fifty_Six_Color', 91, 0, -1),
  ('LORVEX-7', 'Yes', 'Keypad panel',                 1700, 320, 240, 'Four_Gray',           97, 0, 0);

INSERT INTO "Panel Definitions" ("Panel_Name", "ShowInTargetList", "Description", "Version",
  "maxHorizontalPixels", "maxVerticalPixels", "displayType", "Panel ID", "Compiler Type", "ProjEquivType")
VALUES
  ('LORVEX-2', 'Yes', 'Compact panel of the WIMBEL family', 1800, 320, 240, 'Many_Color', 92, 'COMPILER_DOVREK', NULL),
  ('DOVREK',   'Yes', 'Handheld remote',                    1800, 240, 320, 'Many_Color', 93, 'COMPILER_DOVREK', NULL),
  ('MERIN-4',  'Yes', 'Shares the joins of LORVEX-1',       1800, 640, 480, 'Many_Color', 94, NULL, 'LORVEX-1');

-- One column per panel: the join number the panel gives the row's function, 0 for
-- none. A column whose name holds "Join Function" is not a panel's.
CREATE TABLE "Digital Join Definitions" (
  "Join Function" TEXT, "LORVEX-1" SMALLINT, "Join Function Notes" TEXT, "LORVEX-7" SMALLINT);
INSERT INTO "Digital Join Definitions" VALUES
  ('Power On',  1, 'first',  11),
  ('Standby',   0, 'unused', 12),
  ('Power Off', 2, NULL,     0),
  ('Menu',      3, NULL,     13);

CREATE TABLE "Analog Join Definitions" (
  "Join Function" TEXT, "LORVEX-1" SMALLINT, "LORVEX-7" SMALLINT);
INSERT INTO "Analog Join Definitions" VALUES
  ('Volume', 1, 0),
  ('Bass',   2, 21);

-- Pads of all panels at once (the layout before version 1.003.005): every column but
-- the name and the analog value is a communication entry.
CREATE TABLE "Pad Area" ("Name" TEXT, "Analog Value" SMALLINT, "Comm 1" TEXT, "Comm 2" TEXT, "Comm 3" TEXT);
INSERT INTO "Pad Area" VALUES
  ('Right Pad', 2, 'Serial', NULL,     'A long kind of communication'),
  ('Left Pad',  1, 'IR',     'Serial', 'Relay');

-- A panel-definition database in the old format (before version 1.007.0000): no
-- sounds, no "Multi Resolutions", and the pad-area number before the pad-area flag.

ALTER TABLE "Panel Definitions" ADD COLUMN "Pad Area Num" SMALLINT;
ALTER TABLE "Panel Definitions" ADD COLUMN "Pad Area" YESNO;

INSERT INTO "Database Versions" ("Database Version") VALUES ('1.002.001'), ('1.003.004');

INSERT INTO "Panel Definitions" ("Panel_Name", "ShowInTargetList", "Description", "Version",
  "maxHorizontalPixels", "maxVerticalPixels", "displayType", "Panel ID", "Pad Area Num", "Pad Area")
VALUES
  ('LORVEX-1', 'Yes', 'Ten-inch panel, first series', 1800, 640, 480, 'Two_Fifty_Six_Color', 91, 0, -1),
  ('LORVEX-7', 'Yes', 'Keypad panel',                 1700, 320, 240, 'Four_Gray',           97, 0, 0);

-- The internal keyboard's reserved joins, in the joins database of either format. A
-- row whose join is 0 is no join.
CREATE TABLE "Internal Keyboard Reserved Joins" ("Join Name" TEXT, "Join" INTEGER, "Join Type" TEXT);
INSERT INTO "Internal Keyboard Reserved Joins" VALUES
  ('Key Enter',  1001, 'Digital'),
  ('Key Unused', 0,    'Digital'),
  ('Key Level',  1002, 'Analog'),
  ('Key Space',  1003, 'Digital'),
  ('Key Text',   1004, 'Serial');

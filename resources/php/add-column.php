<?php
// Adds a column to a table of the connection's current database when the
// table does not have it yet. Table and column names must be plain
// identifiers (letters, digits, "_") and the type a plain SQL type such as
// VARCHAR(255); anything else is refused before the database is asked. The
// names are looked up with a prepared statement and quoted in the change.
// True when the column exists afterwards.
function addColumnIfNotExists($db, $mysql_table, $column_name, $column_type)
{
   if (!is_string($mysql_table) || !preg_match('/^[A-Za-z0-9_]+$/', $mysql_table) ||
       !is_string($column_name) || !preg_match('/^[A-Za-z0-9_]+$/', $column_name) ||
       !is_string($column_type) || !preg_match('/^[A-Za-z]+( ?\([0-9]+( ?, ?[0-9]+)?\))?( UNSIGNED)?$/i', $column_type))
   {
      return false;
   }
   $statement = mysqli_prepare($db, "SELECT COUNT(*) FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = ? AND COLUMN_NAME = ?");
   if (!$statement)
   {
      return false;
   }
   $count = -1;
   mysqli_stmt_bind_param($statement, 'ss', $mysql_table, $column_name);
   if (mysqli_stmt_execute($statement))
   {
      mysqli_stmt_bind_result($statement, $count);
      if (!mysqli_stmt_fetch($statement))
      {
         $count = -1;
      }
   }
   mysqli_stmt_close($statement);
   if ((int)$count > 0)
   {
      return true;
   }
   if ((int)$count < 0)
   {
      return false;
   }
   return mysqli_query($db, "ALTER TABLE `" . $mysql_table . "` ADD `" . $column_name . "` " . strtoupper($column_type)) !== false;
}

<?php
// True when the address is a syntactically valid e-mail address.
function validateEmail($email)
{
   return is_string($email) && filter_var($email, FILTER_VALIDATE_EMAIL) !== false;
}
